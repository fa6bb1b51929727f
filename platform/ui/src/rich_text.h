#pragma once

#include "base/result.h"

#include <QString>

#include <string_view>
#include <vector>

namespace ui {

/// Text as a file in the Rich Text Format gives it, less its typefaces and colours, which are the theme's to choose.
struct RichText {
    struct Style {
        double size = 12; ///< points
        bool bold = false;
        bool italic = false;
        bool underlined = false;

        bool operator==(const Style&) const = default;
    };

    struct Run {
        QString text; ///< a break within the paragraph is U+2028
        Style style;
    };

    struct Spacing {
        double before = 0; ///< points
        double after = 0;
    };

    struct Paragraph {
        std::vector<Run> runs;
        Spacing spacing;
    };

    std::vector<Paragraph> paragraphs;
};

/// Control words that `RichText` has no room for are passed over, as the format intends. Bytes beyond ASCII are read as
/// Windows-1252.
base::Result<RichText> readRichText(std::string_view bytes);

} // namespace ui
