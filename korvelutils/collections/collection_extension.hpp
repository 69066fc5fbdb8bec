#pragma once
// Every operation of CollectionExtension, one namespace spread over several headers by family, and
// the list builders of CollectionUtils.
#include "korvelutils/collections/collection_access.hpp"       // ends, index checks, removal
#include "korvelutils/collections/collection_aggregates.hpp"   // extremes, sums, means
#include "korvelutils/collections/collection_core.hpp"         // the core operations the game uses
#include "korvelutils/collections/collection_folds.hpp"        // Reduce forms, Accumulated
#include "korvelutils/collections/collection_iteration.hpp"    // walks, SetEach, ThruFunc
#include "korvelutils/collections/collection_path.hpp"         // LerpPath
#include "korvelutils/collections/collection_random.hpp"       // weighted and plural random picks
#include "korvelutils/collections/collection_ranges.hpp"       // ranges, reordering, conversion
#include "korvelutils/collections/collection_restructure.hpp"  // split, group, flatten, interleave
#include "korvelutils/collections/collection_search.hpp"       // Find forms, whole-list tests
#include "korvelutils/collections/collection_statistics.hpp"   // median, mode, occurrences
#include "korvelutils/collections/collection_utils.hpp"        // builders
#include "korvelutils/collections/collection_windows.hpp"      // pair, trio and N windows
