#include "ProfileTable.h"

#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace dimmerlin {
namespace {

struct ProfileRow {
    int Column = 0;
    int X = 0;
    std::string Zone;
    int SeenHundredths = 0; // of a percent, as written with two decimals
};

std::vector<ProfileRow> ParseProfile(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "column,x,zone,seen_percent");
    std::vector<ProfileRow> rows;
    while (std::getline(lines, line)) {
        ProfileRow row;
        std::istringstream fields(line);
        std::string column, x, percent;
        std::getline(fields, column, ',');
        std::getline(fields, x, ',');
        std::getline(fields, row.Zone, ',');
        std::getline(fields, percent);
        row.Column = std::stoi(column);
        row.X = std::stoi(x);
        const std::size_t point = percent.find('.');
        EXPECT_EQ(percent.size() - point, 3u) << line;
        row.SeenHundredths =
            std::stoi(percent.substr(0, point)) * 100 + std::stoi(percent.substr(point + 1));
        rows.push_back(row);
    }
    return rows;
}

// What the class computes with similar triangles, in integers so that edges are exact. With
// the umbra's exact left edge L = -25 + (W2l - 25) Ds / Dl and its right edge -L, a penumbra of
// width P = 2 W2l Ds / Dl, a point at x from the axis sees (L - x) / P of the lamp at its left
// end and (x + L) / P at its right end, each between 0 and 1. Both are scaled here by Dl.
ProfileRow Expected(int x, int Ds, int Dl, int W2l) {
    const std::int64_t edge = std::int64_t{W2l - PlateHalfWidth} * Ds - std::int64_t{25} * Dl;
    const std::int64_t leftEnd = edge - std::int64_t{x} * Dl;
    const std::int64_t rightEnd = edge + std::int64_t{x} * Dl;
    const std::int64_t lamp = std::int64_t{2} * W2l * Ds;
    ProfileRow row;
    row.X = x;
    if (lamp == 0) {
        // A hard shadow: the lamp is seen whole, a ray grazing the plate's edge included.
        const bool seen = leftEnd >= 0 || rightEnd >= 0;
        row.Zone = seen ? "lit" : "umbra";
        row.SeenHundredths = seen ? 10000 : 0;
        return row;
    }
    const std::int64_t seen =
        std::clamp<std::int64_t>(leftEnd, 0, lamp) + std::clamp<std::int64_t>(rightEnd, 0, lamp);
    row.SeenHundredths = static_cast<int>((20000 * seen + lamp) / (2 * lamp));
    if (seen == lamp) {
        row.Zone = "lit";
    } else if (seen == 0) {
        row.Zone = "umbra";
    } else {
        row.Zone = leftEnd > 0 && rightEnd > 0 ? "overlap" : "penumbra";
        row.SeenHundredths = std::clamp(row.SeenHundredths, 1, 9999);
    }
    return row;
}

struct ProfileCase {
    const char* Name;
    int Width, Ds, Dl, W2l;
    std::vector<std::string> Rows; // a few rows written out, as a reader checks them
};

TEST(ProfileTableTest, EveryColumnFollowsTheSimilarTriangles) {
    const ProfileCase cases[] = {
        {"start values",
         725,
         150,
         150,
         50,
         {"362,-100,lit,100.00", "363,-99,penumbra,99.00", "412,-50,penumbra,50.00",
          "437,-25,penumbra,25.00", "462,0,umbra,0.00", "512,50,penumbra,50.00",
          "562,100,lit,100.00"}},
        {"point lamp", 725, 150, 150, 0, {"412,-50,lit,100.00", "413,-49,umbra,0.00"}},
        // No umbra: the middle sees both ends of the lamp, 62.5 / 300 of it at each.
        {"overlap", 725, 250, 100, 60, {"462,0,overlap,41.67", "249,-213,penumbra,91.83"}},
        {"plate on the screen", 725, 0, 150, 50, {"437,-25,lit,100.00", "438,-24,umbra,0.00"}},
        {"extreme", 725, 300, 5, 100, {"0,-462,overlap,74.58"}},
        {"one column", 1, 150, 150, 50, {"0,-100,lit,100.00"}},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string table =
            ProfileCsv(ShadowProfile(c.Width, SceneInputs(c.Ds, c.Dl, c.W2l)));
        for (const std::string& row : c.Rows) {
            EXPECT_NE(table.find("\n" + row + "\n"), std::string::npos) << row;
        }
        const std::vector<ProfileRow> rows = ParseProfile(table);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.Width));
        const int axis = ComputeShadowScene(c.Width, c.Ds, c.Dl, c.W2l).AxisX;
        for (int column = 0; column < c.Width; ++column) {
            const ProfileRow& row = rows[static_cast<std::size_t>(column)];
            const ProfileRow expected = Expected(column - axis, c.Ds, c.Dl, c.W2l);
            ASSERT_EQ(row.Column, column);
            ASSERT_EQ(row.X, expected.X) << column;
            ASSERT_EQ(row.Zone, expected.Zone) << column;
            ASSERT_EQ(row.SeenHundredths, expected.SeenHundredths) << column;
        }
    }
}

} // namespace
} // namespace dimmerlin
