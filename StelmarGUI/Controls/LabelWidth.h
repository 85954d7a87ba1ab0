// The geometry that the labelled controls share with whoever builds a view.
#pragma once

// The width in pixels that a control reserves for its label when it is constructed. The parser
// replaces it while it builds a view that is sized to its widest label, which must not reach a view
// that another thread is building.
inline thread_local int LabelWidth = 160;
