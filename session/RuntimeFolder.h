// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt keeps a user's runtime files (sockets, locks) in XDG_RUNTIME_DIR. A session that did not
// set it (su, sudo, cron, a plain ssh login) makes Qt fall back to a folder of its own under the
// temporary folder, with a warning on every run. Called before the application object, this
// names that same folder (made private to the user if it is missing), so Qt takes it silently.
// A variable already set is left alone, and so are Qt's checks of whatever folder it names.
void ProvideRuntimeFolder();
