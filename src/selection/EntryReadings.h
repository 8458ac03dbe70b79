// The readings of entries that every line's check and selection make alike: the refusal of a heating output
// the program cannot hold, the altitude limit and the airflow as a whole number, which the driver shows too.
#pragma once

#include <string>

namespace tolvern {

class Program;

// What a check says when the heating output cannot be held as a whole number of BTU/h.
inline constexpr const char* CapacityUnreadable = "Your Capacity could not be worked out from your CFM and "
                                                  "Temperature Rise. Please re-enter your CFM and Temperature Rise "
                                                  "before making a selection.";

// The highest altitude a selection takes: the static pressures are divided by the altitude factor, which is
// 0 at about 31,949 ft and negative above.
inline constexpr double MaxAltitude = 30000;
// What a check says of an altitude above it, quoting the altitude as typed.
std::string AltitudeRefusal(const std::string& altitude);

// The airflow of a CFM box as the whole number the drops and the charts are taken from. It is read without
// its thousands commas, as the candidates and the heating output read it: "12,000" is 12,000 CFM, not 12.
// An airflow past the range of whole numbers admits no model, so nothing reads it: 0.
int WholeCFM(const std::string& cfm);

// Names for the driver "SelCFM": the airflow of the current line's engineering screen as its selection reads
// it (0 while that screen is not loaded).
void RegisterEntryReadings(Program& p);

} // namespace tolvern
