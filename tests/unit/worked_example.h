#pragma once

// The worked example: "Hello world" faded through the start-up palette, plain and wavy.
#include <string_view>

namespace hue::test {

inline constexpr std::string_view kHelloWorld = "Hello world";

inline constexpr std::string_view kHelloWorldFaded =
    "<Font Color=#0055AA>H<Font Color=#00AA55>e<Font Color=#00FF00>l<Font Color=#00AA55>l"
    "<Font Color=#0055AA>o<Font Color=#0000FF> <Font Color=#0055AA>w<Font Color=#00AA55>o"
    "<Font Color=#00FF00>r<Font Color=#008080>l<Font Color=#0000FF>d";

inline constexpr std::string_view kHelloWorldWavy =
    "<Font Color=#0055AA><sup>H<Font Color=#00AA55></sup>e<Font Color=#00FF00><sub>l"
    "<Font Color=#00AA55></sub>l<Font Color=#0055AA><sup>o<Font Color=#0000FF></sup> "
    "<Font Color=#0055AA><sub>w<Font Color=#00AA55></sub>o<Font Color=#00FF00><sup>r"
    "<Font Color=#008080></sup>l<Font Color=#0000FF><sub>d";

}  // namespace hue::test
