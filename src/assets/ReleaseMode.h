#pragma once

// How the resource cache releases a bundle; written to the manifest as a number.
enum class ReleaseMode { None = 0, Common = 1, Immediate = 2, Persistent = 3 };
