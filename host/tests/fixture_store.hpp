#pragma once
#include "asset_store.h"

namespace zelvo::host {
// The fixture bundle of these tests, compiled by the asset-store compiler like the real one.
const AssetStore& fixtureAssetStore();
}
