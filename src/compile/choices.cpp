#include "compile/choices.h"

namespace closeout {

const std::array<Gender, 4> kGenders{{
    {"Heifers", [](const LotRecord& l) { return l.heifer_count >= 1 && l.steer_count <= 0 && l.bull_count <= 0; }},
    {"Steers", [](const LotRecord& l) { return l.steer_count >= 1 && l.heifer_count <= 0 && l.bull_count <= 0; }},
    {"Bulls", [](const LotRecord& l) { return l.bull_count >= 1 && l.steer_count <= 0 && l.heifer_count <= 0; }},
    {"Mixed", [](const LotRecord& l) { return l.bull_count > 0 || (l.steer_count > 0 && l.heifer_count > 0); }},
}};

}  // namespace closeout
