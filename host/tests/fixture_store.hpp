#pragma once
#include "asset_store.hpp"

namespace zelvo::host {
// The fixture bundle of these tests, compiled by the asset-store compiler like the real one.
const AssetStore& fixtureAssetStore();
}  // namespace zelvo::host
