#pragma once
// The planned pen of --project: head=120,weight=650,buy=245,sell=190 and,
// optionally, target=50 and cog=+10.

#include <string>

#include "compile/pen_projection.h"

namespace closeout {

// False with *error naming the key at fault (missing, repeated, unknown,
// not a number, out of range).
bool parse_pen_plan(const std::string& text, PenPlan* plan, std::string* error);

}  // namespace closeout
