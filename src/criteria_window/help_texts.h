#pragma once
// What the Help command and a click on a criterion's caption say.

inline constexpr const char* kHelpTitle = "YKP - History";

const char* general_help_text();

// The explanation for the caption Label1(index), or nullptr for a caption
// that has none (the market-data note) or an index that is no caption.
const char* caption_help_text(int index);
