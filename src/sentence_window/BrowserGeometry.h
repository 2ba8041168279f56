#pragma once

// The heights on the page "Satzliste" fitted to the list font: the four
// category lists show five rows, the collect field at least two, and the
// sentence list fills the room between them. Window coordinates in pixels.
namespace BrowserGeometry {

struct Input {
    int rowHeight = 0;  // of a row of the category lists
    int browserTop = 0; // top of the category lists
    int collectTop = 0; // the collect field as it stands
    int collectHeight = 0;
    bool collectMode = false;  // the collect button is pressed
    int collectBaseHeight = 0; // the collect field's height outside collect mode
};

struct Fit {
    int browserHeight = 0; // of each category list
    int collectTop = 0;    // the collect field keeps its bottom edge
    int collectHeight = 0;
    int sentenceListTop = 0;
    int sentenceListHeight = 0;
};

// Five rows and two pixels for the category lists. The collect field keeps
// its bottom edge; it is two rows and eight pixels high when it is not
// higher than that yet, otherwise its base height, doubled in collect mode.
// The sentence list overlaps the category lists by one pixel and ends five
// pixels above the collect field.
//
// A field left at its base height by collect mode going off, yet lower than
// two rows of a large font, grows to those two rows at the next fitting; a
// fitting run once more changes nothing.
Fit fit(const Input &input);

} // namespace BrowserGeometry
