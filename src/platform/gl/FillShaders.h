#pragma once

#include <string_view>

namespace vorlan {

/// The GLSL ES 1.0 sources of the canvas: one vertex shader for every fill and one small fragment shader for each
/// fill, so that no pixel pays for the branches of another. A mask is a variant of each, made by defining MASK.
struct FillShaders {
    static constexpr std::string_view VERTEX = R"(
uniform vec2 uScreen;
uniform mat3 uScreenToMask;
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vMaskUv;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMaskUv = (uScreenToMask * vec3(aPosition, 1.0)).xy;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

    /// Ahead of every fill: precision, the monotone and the mask, both on premultiplied colour. The luminance of
    /// a premultiplied colour is already multiplied by its alpha, so the monotone needs no division.
    static constexpr std::string_view FRAGMENT_HEAD = R"(
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform vec4 uMonotone;
uniform sampler2D uMask;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vMaskUv;
vec4 finish(vec4 colour) {
    float luminance = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    colour.rgb = mix(colour.rgb, luminance * uMonotone.rgb, uMonotone.a);
#ifdef MASK
    vec2 inside = step(vec2(0.0), vMaskUv) * step(vMaskUv, vec2(1.0));
    colour *= texture2D(uMask, vMaskUv).a * inside.x * inside.y;
#endif
    return colour;
}
)";

    static constexpr std::string_view SOLID = R"(
void main() { gl_FragColor = finish(vColor); }
)";

    static constexpr std::string_view TEXTURE = R"(
uniform sampler2D uTexture;
void main() { gl_FragColor = finish(texture2D(uTexture, vUv) * vColor); }
)";

    static constexpr std::string_view GRADIENT = R"(
uniform vec4 uInner;
uniform vec4 uOuter;
uniform vec2 uCentre;
uniform vec2 uRadii;
uniform float uAspect;
void main() {
    float distance = length((vUv - uCentre) * vec2(uAspect, 1.0));
    float along = clamp((distance - uRadii.x) / max(uRadii.y - uRadii.x, 1e-6), 0.0, 1.0);
    gl_FragColor = finish(mix(uInner, uOuter, along) * vColor);
}
)";

    /// The edge is smoothed over one pixel where derivatives exist, and over a fixed share of the radius where not.
    static constexpr std::string_view ELLIPSE = R"(
uniform float uRingInner;
void main() {
    float radius = length(vUv * 2.0 - 1.0);
#ifdef GL_OES_standard_derivatives
    float edge = max(fwidth(radius), 1e-4);
#else
    float edge = 0.01;
#endif
    float cover = 1.0 - smoothstep(1.0 - edge, 1.0, radius);
    if (uRingInner > 0.0) cover *= smoothstep(uRingInner - edge, uRingInner, radius);
    gl_FragColor = finish(vColor * cover);
}
)";

    /// Shows a finished frame on the window.
    static constexpr std::string_view PRESENT_VERTEX = R"(
attribute vec2 aPosition;
varying vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

    static constexpr std::string_view PRESENT_FRAGMENT = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(uTexture, vUv); }
)";
};

}  // namespace vorlan
