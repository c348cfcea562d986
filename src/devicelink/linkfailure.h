#pragma once

// Why a device transfer failed as far as the line is concerned, so that the user can be told
// what to try before the transfer log. Short blocks, wrong echoes and the like are none of
// these: the device answered, and the log tells the rest.
enum class LinkFailure {
    None,        // the device answered (or the transfer went well)
    PortProblem, // the port could not be opened: missing, no permission or in use
    NoAnswer,    // the port opened but the device did not send a single byte
};
