#pragma once

// Which rows a comparison of the working image with a set file lists.
enum class CompareMode {
    Difference, // only what differs
    Compare,    // everything
};
