#pragma once
// What a click on a criterion's caption says (the Help command opens the
// user's guide, dialogs/help_window.h).

inline constexpr const char* kHelpTitle = "YKP - History";

// The explanation for the caption Label1(index), or nullptr for a caption
// that has none (the market-data note) or an index that is no caption.
const char* caption_help_text(int index);
