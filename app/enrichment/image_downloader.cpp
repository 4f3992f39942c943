/*
 * Turns a batch of records into Photo entries, fetches them several at a time with retries, and
 * writes the file name and status back into each record. A Photo refers into its record, so the
 * records must stay in place until the downloads are over. The ways in differ in whose request
 * context they use: the caller's, that of a driver started for the batch, or that of the user's
 * browser. The last works on copies, and its results reach the caller's records only on full
 * success.
 */
#include "enrichment/image_downloader.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/overloaded.h"
#include "base/parallel.h"
#include "enrichment/fetch_limits.h"
#include "enrichment/photo_names.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;
using playwright::RequestContext;

constexpr Logger LOGGER("app.enrichment.image_downloader");

constexpr int MAX_ATTEMPTS = 3;
constexpr auto BACKOFF_BASE = 1s;
constexpr std::size_t LOGGED_URL_LENGTH = 120;

/// Lets a cancelled prefetch finish the file that it is writing.
constexpr auto CANCEL_GRACE = 5s;

constexpr auto MAPS_REFERER = "https://www.google.com/maps";
constexpr auto LINKEDIN_REFERER = "https://www.linkedin.com";
constexpr auto LINKEDIN_MEDIA_DOMAIN = "licdn.com";

// Sent only by the context that download_photos_sync makes. The other ways in add nothing but a
// Referer to what their context sends.
const playwright::HttpHeaders BROWSER_LIKE_HEADERS{
    {"Accept", "image/avif,image/webp,image/apng,image/*,*/*;q=0.8"},
    {"User-Agent",
     "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/128.0.0.0 Safari/537.36"},
};

// Both the result that ends the retries and the status that a place ends up with.
constexpr auto SAVED = "ok";

/// One record's picture, and the fields that tell what became of it.
struct Photo {
    std::string url;
    std::string file_name;
    std::string record_id;
    bool of_profile;
    // Through these references a const Photo can still change its record, which is how the
    // parallel downloads report back.
    OptionalText& saved_image_name;
    OptionalText& sstatus;

    template <class Lead>
    Photo(Lead& lead, const OptionalText& address)
        : url(address.value_or("")),
          file_name(photo_file_name(lead.id, lead.name)),
          record_id(lead.id ? std::to_string(*lead.id) : "None"),
          of_profile(std::is_same_v<Lead, LinkedInProfile>),
          saved_image_name(lead.saved_image_name),
          sstatus(lead.sstatus) {}

    // The status of a profile does not tell success from failure; its saved_image_name does.
    void set_status(std::string_view word) const { sstatus = of_profile ? "True" : word; }

    /// An earlier export may have saved the file beside another spreadsheet.
    void forget_file_unless_in(const fs::path& folder) const {
        // With an error code the check does not throw, and a path that cannot be examined counts
        // as a missing file.
        std::error_code ignored;
        if (saved_image_name && !fs::is_regular_file(folder / platform::to_path(*saved_image_name), ignored)) {
            saved_image_name.reset();
        }
    }
};

/// The photos that have an address. A place without one is marked as such.
std::vector<Photo> find_photos(const std::vector<Record*>& records) {
    std::vector<Photo> photos;
    const Overloaded add{
        [&](Listing& listing) {
            if (has_text(listing.top_image_url)) {
                photos.emplace_back(listing, listing.top_image_url);
            } else {
                listing.sstatus = "no_img";
            }
        },
        [&](LinkedInProfile& profile) {
            if (has_text(profile.picture)) photos.emplace_back(profile, profile.picture);
        },
        [](FacebookPage&) {},
    };
    for (Record* record : records) std::visit(add, *record);
    return photos;
}

/// Tries once to save the photo, and gives the status word of the outcome.
std::string attempt_download(const Photo& photo, int attempt, const fs::path& folder, const RequestContext& requests) {
    const auto subject = fmt::format("listing id={} attempt={}", photo.record_id, attempt);
    // A place's photo can also lie on LinkedIn's media domain, so the address counts as well as
    // the kind of record.
    const bool from_linkedin = photo.of_profile || contains(photo.url, LINKEDIN_MEDIA_DOMAIN);
    try {
        const auto response =
            requests.get(photo.url, REQUEST_TIMEOUT, {{"Referer", from_linkedin ? LINKEDIN_REFERER : MAPS_REFERER}});
        if (!response.ok()) {
            LOGGER.warning(fmt::format("Image download HTTP {} for {} url={}", response.status, subject,
                                       text_prefix(photo.url, LOGGED_URL_LENGTH)));
            return fmt::format("http_{}", response.status);
        }
        if (response.body.empty()) {
            LOGGER.warning("Empty image body for " + subject);
            return "empty_body";
        }
        // Saving stands inside the try, so a failure to write the file also becomes "error" and is
        // tried again.
        platform::save_file(folder / platform::to_path(photo.file_name), response.body);
        return SAVED;
    } catch (const playwright::TargetClosedError&) {
        throw;  // No photo can come through this context any more, but the caller may have another.
    } catch (const playwright::Error& error) {
        LOGGER.warning(fmt::format("Image download Playwright error for {}: {}", subject, error.what()));
        // The kind of failure is read from the message, in any letter case.
        return contains(to_lower(error.what()), "timeout") ? "timeout" : "error";
    } catch (const std::exception& error) {
        LOGGER.warning(fmt::format("Image download failed for {}: {}", subject, error.what()));
        return "error";
    }
}

void download_one(const Photo& photo, const fs::path& folder, const RequestContext& requests) {
    auto status = attempt_download(photo, 1, folder, requests);
    // Every failure is retried, a 404 too. The pauses are 1 s after the first failure and 2 s
    // after the second, with none after the third, so a photo can take about 3 × 8 + 3 = 27 s.
    for (int failures = 1; status != SAVED && failures < MAX_ATTEMPTS; ++failures) {
        pause_for(BACKOFF_BASE * failures);
        status = attempt_download(photo, failures + 1, folder, requests);
    }

    photo.set_status(status);
    if (status == SAVED) {
        photo.saved_image_name = photo.file_name;
    } else {
        // A name from an earlier export survives a failed download as long as its file is in this
        // folder.
        photo.forget_file_unless_in(folder);
        LOGGER.error(
            fmt::format("Image download exhausted retries for listing id={} status={}", photo.record_id, status));
    }
}

void download_all(const std::vector<Photo>& photos, const fs::path& folder, const RequestContext& requests) {
    if (photos.empty()) return;
    fs::create_directories(folder);
    // Each call works on its own Photo, so the results need no lock as long as no record is listed
    // twice.
    parallel_for(photos.size(), CONCURRENCY_LIMIT,
                 [&](std::size_t index) { download_one(photos[index], folder, requests); });
}

}  // namespace

void download_photos(const std::vector<Record*>& records, const fs::path& photos_dir, const RequestContext& requests) {
    download_all(find_photos(records), photos_dir, requests);
}

void download_photos_sync(const std::vector<Record*>& records, const fs::path& photos_dir) {
    // Made before the try, so that the handler can still reach the photos, and so that no driver
    // starts when there are none.
    const auto photos = find_photos(records);
    if (photos.empty()) return;
    try {
        const playwright::Driver driver;
        // The request context is a temporary that lasts until download_all returns, and the driver
        // outlives it.
        download_all(photos, photos_dir, driver.new_request_context(BROWSER_LIKE_HEADERS));
    } catch (const std::exception& error) {
        LOGGER.error(fmt::format("download_photos_sync failed: {}", error.what()));
        for (const auto& photo : photos) {
            photo.forget_file_unless_in(photos_dir);
            // The name has to be checked against the folder first. An "ok" whose file lies
            // elsewhere has just lost its name and becomes "batch_error", while a photo saved
            // before the failure keeps its "ok" and an "http_404" stays too.
            if (!photo.sstatus || (photo.sstatus == SAVED && !photo.saved_image_name)) photo.set_status("batch_error");
        }
    }
}

bool prefetch_photos(const PageRef& page_ref, const std::vector<Record*>& records, const fs::path& photos_dir,
                     Milliseconds patience) {
    // The job may still be running when the caller stops waiting, so it gets copies and never
    // touches the caller's records.
    std::vector<Record> copies;
    copies.reserve(records.size());
    for (const Record* record : records) copies.push_back(*record);

    auto job =
        page_ref.automation.submit([context = page_ref.context, copies = std::move(copies), photos_dir]() mutable {
            download_photos(pointers_to(copies), photos_dir, context.request());
            // A captured variable is not moved out by a plain return; without the move, all
            // records would be copied once more.
            return std::move(copies);
        });
    if (!job.wait_for(patience)) {
        job.cancel();
        // The result is false even if the job finishes within this time, so that files may be on
        // disk that no record names.
        job.wait_for(CANCEL_GRACE);
        return false;
    }
    try {
        auto downloaded = job.get();
        // The copies were made in the order of `records`, so the index pairs them. The whole
        // record is replaced, not just its photo fields.
        for (std::size_t i = 0; i < records.size(); ++i) *records[i] = std::move(downloaded[i]);
        return true;
    } catch (const std::exception&) {
        return false;
    } catch (const Cancelled&) {
        return false;
    }
}

}  // namespace quillbay
