// E-mail addresses and social links from the businesses' own websites.
#pragma once

#include <span>

#include "model/records.h"
#include "playwright/request_context.h"

namespace quillbay {

/// Fetches each listing's website once, and no other page of it, and writes what it finds into the listing. A website
/// that fails, or whose answer is not UTF-8, leaves its listing unchanged.
///
/// The requests go through a driver of their own, so the websites see nothing of the user's browser. It starts only
/// when there is a website to visit, and its failure to start is the only error.
void enrich_listings(std::span<Listing> listings);

/// The same through a request context that is already there.
void enrich_listings(std::span<Listing> listings, const playwright::RequestContext& requests);

}  // namespace quillbay
