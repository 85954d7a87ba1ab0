// The geometry that the labelled controls share with whoever builds a view.
#pragma once

// The width in pixels that a control reserves for its label when it is constructed. The parser
// replaces it while it builds a view that is sized to its widest label.
inline int LabelWidth = 160;
