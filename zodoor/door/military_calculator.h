// The military calculator: both sides' forces asked below the military screen's header, their
// strengths, the carriers and commanders needed, and the offer to keep them in the report.
#pragma once

namespace military {

// The screen title, the "Military Statistics" bar and the two sides' headings on row 3.
void Headings();

// Runs the questions on rows 5 to 19 and the report offer on row 21, then returns.
void MilitaryCalculator();

}  // namespace military
