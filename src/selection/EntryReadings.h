// The readings of entries that every line's check and selection make alike: the refusal of a heating output
// the program cannot hold, the altitude and its limit, and the airflow as a whole number, which the driver
// shows too.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

class Form;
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
// The altitude typed into a line's altitude box, in feet: read as the airflow is, without its thousands
// commas, so "6,000" is the 6,000 ft the grids and documents print, not 6.
double AltitudeFeet(const std::string& altitude);

// The airflow of a CFM box as the whole number the drops and the charts are taken from. It is read without
// its thousands commas, as the candidates and the heating output read it: "12,000" is 12,000 CFM, not 12.
// An airflow past the range of whole numbers admits no model, so nothing reads it: 0.
int WholeCFM(const std::string& cfm);

// A design value as typed into a box of a line's screen (the airflow of a CFM box), read the three ways the
// program takes it: the number the selection and eliminations compare, without thousands commas and not
// rounded, so an airflow between two whole-number bands belongs to neither; the whole airflow of the drops
// and charts (WholeCFM); and as the grids and documents show it, "###,###" (a text that reads as no whole
// number shows as typed).
struct DesignValue {
    std::string typed;
    double number() const;
    int whole() const;
    std::string shown() const;
};
DesignValue ReadDesignValue(const Form& screen, std::string_view box);

// Names for the driver "SelCFM": the airflow of the current line's engineering screen as its selection reads
// it (0 while that screen is not loaded).
void RegisterEntryReadings(Program& p);

} // namespace tolvern
