// On Android, a newly installed package makes the files of earlier patches stale.
#pragma once

namespace qz {

/// Whether the package is newer than the downloaded files. Logs how it decided.
bool checkFullInstall();

/// Deletes the downloaded assets. Links are removed, never followed.
void wipeDownloadedAssets();

} // namespace qz
