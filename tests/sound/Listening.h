#pragma once

#include <string_view>
#include <vector>

#include "kit/Track.h"

/// What the sound tests hear in a baked file: its samples, its spectrum and its edges.
namespace vorlan::test {

/// The baked file audio/NAME.caf.
bake::Sound baked(std::string_view name);
/// Left and right added, for the measures that need one channel.
bake::Track monoOf(const bake::Sound& sound);
/// The power spectrum of `track` averaged over windows of `size` samples (a power of two); bin k holds
/// k * SAMPLE_RATE / size Hz.
std::vector<double> spectrum(const bake::Track& track, std::size_t size);
/// The spectrum's centre of mass, in Hz: low for a crunch, high for glass.
double centroid(const std::vector<double>& spectrum);
/// The frequency of the spectrum's strongest peak above `lowest` Hz.
double strongest(const std::vector<double>& spectrum, double lowest);
/// The largest absolute sample.
double peak(const bake::Sound& sound);

}  // namespace vorlan::test
