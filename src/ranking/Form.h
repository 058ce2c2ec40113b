#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan::ranking {

/// The fields of one form-encoded request body ("n=Ada+L&c=BR&"), decoded. Keys are taken as they are, values with
/// "+" as a blank and "%XX" as a byte. A body that repeats a key or breaks an escape is no form at all, so a
/// request is read one way only. Lives as long as the request it was read from.
class Form {
public:
    /// Nothing when the body is not a well-formed form.
    static std::optional<Form> parse(std::string_view body);

    /// The value of a field, or nothing when the body did not have it.
    std::optional<std::string_view> operator[](std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace vorlan::ranking
