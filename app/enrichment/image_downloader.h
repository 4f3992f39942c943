// Saves the cover photos of places and the pictures of LinkedIn profiles, and notes the outcome in each record.
//
// `saved_image_name` names a file in the photo folder, or is none. A place's `sstatus` becomes "ok", "no_img", or the
// last of three attempts' failure: "http_404" and the like, "empty_body", "timeout" or "error". A profile's is "True"
// whatever happens. Facebook pages have no picture.
#pragma once

#include <filesystem>
#include <vector>

#include "browser/browser_session.h"
#include "model/records.h"

namespace quillbay {

/// Creates the folder when there is something to download. Throws when it cannot, or when the request context is gone.
void download_photos(const std::vector<Record*>& records, const std::filesystem::path& photos_dir,
                     const playwright::RequestContext& requests);

/// Downloads through a driver of its own, and throws nothing. When that fails as a whole, a place without a status
/// gets "batch_error", and so does one whose "ok" stands for a file in another folder.
void download_photos_sync(const std::vector<Record*>& records, const std::filesystem::path& photos_dir);

/// Downloads on the automation thread, with the cookies of the user's browser, while the caller waits. When that fails
/// or outlasts `patience`, it is cancelled, the records stay as they were and the result is false.
bool prefetch_photos(const PageRef& page_ref, const std::vector<Record*>& records,
                     const std::filesystem::path& photos_dir, Milliseconds patience = 300s);

}  // namespace quillbay
