#pragma once

namespace engine {
class Font;
}

namespace engine::ui {

// The name and nominal size of the toolkit's built-in default font.
inline constexpr const char* DefaultFontName = "BuiltinDefault";
inline constexpr int DefaultFontSize = 14;

// The toolkit's built-in default font, for labels that code builds without a font asset. It
// lives in the current object store, made on first request and the same object while it lives
// (a new one after the store cleared it); none without a store. It measures as every font does.
Font* DefaultFont();

}  // namespace engine::ui
