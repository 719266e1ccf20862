/*
 * Writes a shadow profile as CSV text. The header depends on the lamp's shape and the plate scale.
 * Each profile column then gets one row with its column, position, zone name and seen percentage.
 * RGB lamps add a colour name, and a plate width adds a centimetre position.
 */
#include "ProfileTable.h"

#include "ColourName.h"
#include "ExactWidths.h"

namespace dimmerlin {

std::string_view ProfileZoneName(ProfileZone zone) {
    switch (zone) {
    case ProfileZone::Lit:
        return "lit";
    case ProfileZone::Penumbra:
        return "penumbra";
    case ProfileZone::Umbra:
        return "umbra";
    case ProfileZone::Overlap:
        return "overlap";
    }
    // Reached only for a value outside the four zones; the zone cell is then left empty.
    return {};
}

std::string ProfileCsv(const std::vector<ProfileColumn>& profile, LampKind lamp,
                       const PlateScale& units) {
    // The header and every row test the lamp and the units the same way, so the columns stay
    // aligned.
    const bool colours = lamp.Shape() == LampShape::Rgb;
    std::string table =
        colours ? "column,x,zone,seen_percent,colour" : "column,x,zone,seen_percent";
    table += units.InCentimetres() ? ",x_cm\n" : "\n";
    // About 24 bytes a row; one allocation for the widest picture.
    table.reserve(table.size() + 24 * profile.size());
    for (const ProfileColumn& column : profile) {
        table.append(std::to_string(column.Column))
            .append(1, ',')
            .append(std::to_string(column.X))
            .append(1, ',')
            .append(ProfileZoneName(column.Zone))
            .append(1, ',')
            .append(TwoDecimals(SeenHundredthsOfPercent(column.Seen)));
        if (colours) {
            table.append(1, ',').append(ColourName(column.Light));
        }
        if (units.InCentimetres()) {
            const std::int64_t x = units.Hundredths(column.X);
            // The sign is written separately so that TwoDecimals only receives non-negative
            // hundredths: -150 is written as ",-" followed by the text for 150.
            table.append(x < 0 ? ",-" : ",").append(TwoDecimals(x < 0 ? -x : x));
        }
        table.append(1, '\n');
    }
    return table;
}

} // namespace dimmerlin
