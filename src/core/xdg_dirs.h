#pragma once
// The XDG base directory variables as the rules define them: a relative
// path in any of them is invalid and ignored, so that the settings and the
// climb log never land below whatever the current directory happens to be.

// Unsets XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_STATE_HOME
// when they hold a relative path (the defaults under the home directory
// then apply), and drops the relative entries of XDG_DATA_DIRS and
// XDG_CONFIG_DIRS. To be called first in main(), before anything reads them.
void IgnoreRelativeXdgDirectories();
