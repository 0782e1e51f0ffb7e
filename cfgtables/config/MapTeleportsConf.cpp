/*
 * Supplies the fixed list of doors between maps and loads it into the one shared table where
 * teleports are looked up. The rows are compile-time constants; moduleRows wraps them as a source,
 * build passes that source, or another one given by the caller, to the base table, and
 * getTeleportsData then picks out the rows whose id is the map asked for. A passage usable both
 * ways takes two rows, one held by each map, so moving a door usually means editing its partner's
 * arrival position too. Build has to complete before a lookup can find a door.
 */
#include "cfgtables/config/MapTeleportsConf.hpp"

namespace cfg {

// The one instance that users of the header share through its extern declaration. Its constructor
// only passes the table's name to the base, so it holds no doors until build has run. The rows
// below are constexpr and exist before any run-time initialisation, but the language fixes no
// order between the dynamic initialisation of globals in different source files. A build or lookup
// therefore belongs in ordinary code after startup, not in the constructor of another global. Once
// built from the module's rows, the table points into that constant array, so row pointers taken
// from it do not dangle while the program runs.
MapTeleportsConfTable MapTeleportsConf;

namespace {

using Row = MapTeleportsConfTable::Row;

// Teleports by the map that holds them: first the capital 1001 and its neighbours 1002 to 1011
// with the instance 2001 (whose second door leads straight back to the capital), then the
// farther fields 1012 to 1030 with their instances 2002 to 2014 and 3001 to 3002. Each door's
// partner leads back, arriving a few steps inside the map.
constexpr Row kRows[] = {
    {.id = 1001, .x = 214, .y = 6, .teleportTo = 1007, .px = 98, .py = 21, .pDre = 2},
    {.id = 1001, .x = 6, .y = 70, .teleportTo = 1002, .px = 223, .py = 78, .pDre = 2},
    {.id = 1001, .x = 120, .y = 132, .teleportTo = 1003, .px = 73, .py = 18, .pDre = 2},
    {.id = 1002, .x = 232, .y = 88, .teleportTo = 1001, .px = 17, .py = 60, .pDre = 2},
    {.id = 1002, .x = 18, .y = 12, .teleportTo = 1004, .px = 179, .py = 120, .pDre = 2},
    {.id = 1003, .x = 64, .y = 8, .teleportTo = 1001, .px = 131, .py = 122, .pDre = 2},
    {.id = 1003, .x = 150, .y = 120, .teleportTo = 1005, .px = 39, .py = 20, .pDre = 2},
    {.id = 1004, .x = 188, .y = 130, .teleportTo = 1002, .px = 29, .py = 22, .pDre = 2},
    {.id = 1004, .x = 8, .y = 40, .teleportTo = 1009, .px = 217, .py = 64, .pDre = 2},
    {.id = 1005, .x = 30, .y = 10, .teleportTo = 1003, .px = 139, .py = 110, .pDre = 2},
    {.id = 1005, .x = 222, .y = 40, .teleportTo = 1006, .px = 21, .py = 86, .pDre = 2},
    {.id = 1005, .x = 96, .y = 132, .teleportTo = 1008, .px = 131, .py = 16, .pDre = 2},
    {.id = 1006, .x = 12, .y = 96, .teleportTo = 1005, .px = 211, .py = 50, .pDre = 2},
    {.id = 1007, .x = 107, .y = 12, .teleportTo = 1001, .px = 203, .py = 16, .pDre = 2},
    {.id = 1007, .x = 40, .y = 96, .teleportTo = 2001, .px = 39, .py = 42, .pDre = 2},
    {.id = 1008, .x = 140, .y = 6, .teleportTo = 1005, .px = 107, .py = 122, .pDre = 2},
    {.id = 1008, .x = 200, .y = 118, .teleportTo = 1010, .px = 29, .py = 28, .pDre = 2},
    {.id = 1009, .x = 226, .y = 74, .teleportTo = 1004, .px = 19, .py = 50, .pDre = 2},
    {.id = 1010, .x = 20, .y = 18, .teleportTo = 1008, .px = 189, .py = 108, .pDre = 2},
    {.id = 1010, .x = 176, .y = 10, .teleportTo = 1011, .px = 93, .py = 118, .pDre = 2},
    {.id = 1011, .x = 84, .y = 128, .teleportTo = 1010, .px = 165, .py = 20, .pDre = 2},
    {.id = 2001, .x = 30, .y = 52, .teleportTo = 1007, .px = 51, .py = 86, .pDre = 2},
    {.id = 2001, .x = 58, .y = 8, .teleportTo = 1001, .px = 112, .py = 66, .pDre = 2},
    {.id = 1002, .x = 232, .y = 105, .teleportTo = 2010, .px = 15, .py = 37, .pDre = 2},
    {.id = 1003, .x = 156, .y = 131, .teleportTo = 2011, .px = 37, .py = 17, .pDre = 2},
    {.id = 1004, .x = 8, .y = 84, .teleportTo = 2012, .px = 61, .py = 28, .pDre = 2},
    {.id = 1006, .x = 156, .y = 7, .teleportTo = 1014, .px = 15, .py = 59, .pDre = 2},
    {.id = 1008, .x = 6, .y = 77, .teleportTo = 2013, .px = 51, .py = 42, .pDre = 2},
    {.id = 1009, .x = 7, .y = 105, .teleportTo = 1013, .px = 117, .py = 120, .pDre = 2},
    {.id = 1010, .x = 230, .y = 63, .teleportTo = 2014, .px = 16, .py = 29, .pDre = 2},
    {.id = 1011, .x = 232, .y = 42, .teleportTo = 1012, .px = 222, .py = 67, .pDre = 2},
    {.id = 1012, .x = 231, .y = 77, .teleportTo = 1011, .px = 221, .py = 52, .pDre = 2},
    {.id = 1012, .x = 144, .y = 131, .teleportTo = 1015, .px = 81, .py = 17, .pDre = 2},
    {.id = 1012, .x = 7, .y = 77, .teleportTo = 1016, .px = 221, .py = 95, .pDre = 2},
    {.id = 1013, .x = 108, .y = 130, .teleportTo = 1009, .px = 18, .py = 95, .pDre = 2},
    {.id = 1013, .x = 8, .y = 63, .teleportTo = 1017, .px = 147, .py = 122, .pDre = 2},
    {.id = 1014, .x = 6, .y = 49, .teleportTo = 1006, .px = 145, .py = 17, .pDre = 2},
    {.id = 1014, .x = 84, .y = 6, .teleportTo = 1018, .px = 16, .py = 74, .pDre = 2},
    {.id = 1015, .x = 72, .y = 7, .teleportTo = 1012, .px = 133, .py = 121, .pDre = 2},
    {.id = 1015, .x = 231, .y = 42, .teleportTo = 1019, .px = 123, .py = 18, .pDre = 2},
    {.id = 1015, .x = 72, .y = 131, .teleportTo = 2002, .px = 16, .py = 23, .pDre = 2},
    {.id = 1016, .x = 230, .y = 105, .teleportTo = 1012, .px = 18, .py = 67, .pDre = 2},
    {.id = 1016, .x = 180, .y = 130, .teleportTo = 1020, .px = 223, .py = 73, .pDre = 2},
    {.id = 1017, .x = 156, .y = 132, .teleportTo = 1013, .px = 19, .py = 73, .pDre = 2},
    {.id = 1017, .x = 6, .y = 91, .teleportTo = 1021, .px = 93, .py = 121, .pDre = 2},
    {.id = 1017, .x = 180, .y = 6, .teleportTo = 2003, .px = 45, .py = 18, .pDre = 2},
    {.id = 1018, .x = 7, .y = 84, .teleportTo = 1014, .px = 95, .py = 16, .pDre = 2},
    {.id = 1018, .x = 144, .y = 7, .teleportTo = 1022, .px = 17, .py = 52, .pDre = 2},
    {.id = 1019, .x = 132, .y = 8, .teleportTo = 1015, .px = 220, .py = 52, .pDre = 2},
    {.id = 1019, .x = 230, .y = 77, .teleportTo = 1023, .px = 171, .py = 16, .pDre = 2},
    {.id = 1019, .x = 156, .y = 130, .teleportTo = 2004, .px = 63, .py = 31, .pDre = 2},
    {.id = 1020, .x = 232, .y = 63, .teleportTo = 1016, .px = 169, .py = 120, .pDre = 2},
    {.id = 1020, .x = 108, .y = 132, .teleportTo = 1024, .px = 222, .py = 81, .pDre = 2},
    {.id = 1021, .x = 84, .y = 131, .teleportTo = 1017, .px = 17, .py = 81, .pDre = 2},
    {.id = 1021, .x = 7, .y = 49, .teleportTo = 1025, .px = 135, .py = 120, .pDre = 2},
    {.id = 1021, .x = 144, .y = 7, .teleportTo = 2005, .px = 33, .py = 41, .pDre = 2},
    {.id = 1022, .x = 8, .y = 42, .teleportTo = 1018, .px = 133, .py = 17, .pDre = 2},
    {.id = 1022, .x = 72, .y = 8, .teleportTo = 1026, .px = 15, .py = 67, .pDre = 2},
    {.id = 1023, .x = 180, .y = 6, .teleportTo = 1019, .px = 219, .py = 67, .pDre = 2},
    {.id = 1023, .x = 232, .y = 105, .teleportTo = 1027, .px = 117, .py = 17, .pDre = 2},
    {.id = 1023, .x = 132, .y = 132, .teleportTo = 2006, .px = 17, .py = 35, .pDre = 2},
    {.id = 1024, .x = 231, .y = 91, .teleportTo = 1020, .px = 119, .py = 122, .pDre = 2},
    {.id = 1024, .x = 156, .y = 131, .teleportTo = 1028, .px = 221, .py = 59, .pDre = 2},
    {.id = 1025, .x = 144, .y = 130, .teleportTo = 1021, .px = 18, .py = 59, .pDre = 2},
    {.id = 1025, .x = 8, .y = 84, .teleportTo = 1029, .px = 81, .py = 122, .pDre = 2},
    {.id = 1025, .x = 108, .y = 8, .teleportTo = 2007, .px = 43, .py = 16, .pDre = 2},
    {.id = 1026, .x = 6, .y = 77, .teleportTo = 1022, .px = 83, .py = 18, .pDre = 2},
    {.id = 1026, .x = 132, .y = 6, .teleportTo = 1030, .px = 16, .py = 95, .pDre = 2},
    {.id = 1027, .x = 108, .y = 7, .teleportTo = 1023, .px = 221, .py = 95, .pDre = 2},
    {.id = 1027, .x = 231, .y = 63, .teleportTo = 1028, .px = 147, .py = 120, .pDre = 2},
    {.id = 1027, .x = 84, .y = 131, .teleportTo = 2008, .px = 62, .py = 26, .pDre = 2},
    {.id = 1028, .x = 230, .y = 49, .teleportTo = 1024, .px = 145, .py = 121, .pDre = 2},
    {.id = 1028, .x = 156, .y = 130, .teleportTo = 1027, .px = 220, .py = 73, .pDre = 2},
    {.id = 1028, .x = 8, .y = 49, .teleportTo = 3001, .px = 87, .py = 81, .pDre = 2},
    {.id = 1029, .x = 72, .y = 132, .teleportTo = 1025, .px = 19, .py = 74, .pDre = 2},
    {.id = 1029, .x = 6, .y = 49, .teleportTo = 1030, .px = 135, .py = 17, .pDre = 2},
    {.id = 1029, .x = 72, .y = 6, .teleportTo = 2009, .px = 35, .py = 40, .pDre = 2},
    {.id = 1030, .x = 7, .y = 105, .teleportTo = 1026, .px = 121, .py = 16, .pDre = 2},
    {.id = 1030, .x = 144, .y = 7, .teleportTo = 1029, .px = 17, .py = 59, .pDre = 2},
    {.id = 2002, .x = 7, .y = 33, .teleportTo = 1015, .px = 83, .py = 121, .pDre = 2},
    {.id = 2003, .x = 36, .y = 8, .teleportTo = 1017, .px = 169, .py = 16, .pDre = 2},
    {.id = 2004, .x = 72, .y = 21, .teleportTo = 1019, .px = 145, .py = 120, .pDre = 2},
    {.id = 2005, .x = 24, .y = 51, .teleportTo = 1021, .px = 133, .py = 17, .pDre = 2},
    {.id = 2006, .x = 8, .y = 45, .teleportTo = 1023, .px = 121, .py = 122, .pDre = 2},
    {.id = 2007, .x = 52, .y = 6, .teleportTo = 1025, .px = 119, .py = 18, .pDre = 2},
    {.id = 2008, .x = 71, .y = 36, .teleportTo = 1027, .px = 95, .py = 121, .pDre = 2},
    {.id = 2009, .x = 44, .y = 50, .teleportTo = 1029, .px = 83, .py = 16, .pDre = 2},
    {.id = 2010, .x = 6, .y = 27, .teleportTo = 1002, .px = 221, .py = 95, .pDre = 2},
    {.id = 2011, .x = 28, .y = 7, .teleportTo = 1003, .px = 145, .py = 121, .pDre = 2},
    {.id = 2012, .x = 70, .y = 18, .teleportTo = 1004, .px = 19, .py = 74, .pDre = 2},
    {.id = 2013, .x = 60, .y = 52, .teleportTo = 1008, .px = 17, .py = 67, .pDre = 2},
    {.id = 2014, .x = 7, .y = 39, .teleportTo = 1010, .px = 219, .py = 73, .pDre = 2},
    {.id = 3001, .x = 96, .y = 91, .teleportTo = 1028, .px = 19, .py = 59, .pDre = 2},
    {.id = 3001, .x = 7, .y = 30, .teleportTo = 3002, .px = 17, .py = 45, .pDre = 2},
    {.id = 3002, .x = 8, .y = 55, .teleportTo = 3001, .px = 18, .py = 40, .pDre = 2},
};

}  // namespace

// The rows are neither sorted by id nor grouped by map: 1002 has its doors to 1001 and 1004 near
// the top, and its door to 2010 only after the rows of 2001. Code reading them must go through the
// whole list and not stop when the id changes. Arrival points are set off from the return door:
// the door of 1001 at (6, 70) leads to (223, 78) on 1002, whose door back stands at (232, 88), 9
// away in x and 10 in y. The second door of 2001 has no counterpart, since 1001 holds no row
// leading to 2001.
RowSource<Row> MapTeleportsConfTable::moduleRows() { return rowsInPlace(kRows); }

// No key member is passed here, because id repeats: 1001 stands on three rows, and a map with one
// row per id could keep only one of its doors. The base keeps a list instead and a lookup gathers
// the matches, so getTeleportsData(1001) gives the doors to 1007, 1002 and 1003. Leaving the
// argument out calls moduleRows afresh and loads the rows above; passing a source replaces them
// and does not add to them. A source that hands over its rows in place must keep them alive as
// long as the table is used, since the table refers to rows by pointer.
void MapTeleportsConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
