#pragma once

#include <QString>

// Translatable texts of the dive extraction (context "KelpTexts").

// Summary of an extraction: %1 dives saved, %2 dives found in the profile memory.
QString rsprofilessaved();
// %1 lists the skipped dives as "number (position p)" items.
QString rsprofilesskipped();
// %1 is the dive file that could not be moved aside, %2 the dive's number.
QString rsprofilenotmoved();
// One item of rsprofilesskipped: %1 is the dive number, %2 the ring position of its record.
QString rsprofileskippeditem();
// A stored dive file that was left out: %1 says which file and why it cannot be read.
QString rsprofileunreadable();
