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
    return {};
}

std::string ProfileCsv(const std::vector<ProfileColumn>& profile, LampKind lamp) {
    const bool colours = lamp.Shape() == LampShape::Rgb;
    std::string table =
        colours ? "column,x,zone,seen_percent,colour\n" : "column,x,zone,seen_percent\n";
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
        table.append(1, '\n');
    }
    return table;
}

} // namespace dimmerlin
