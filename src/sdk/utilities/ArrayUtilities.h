/*
 * Joins vectors without repeats by a linear search of the result, so elements need == but no order
 * or hash.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace ArrayUtilities {

/// The distinct elements of both, in order of first appearance.
template <class T>
std::vector<T> MergeDistinctAsNew(const std::vector<T>& thisArray, const std::vector<T>& otherArray) {
    std::vector<T> merged;
    for (const std::vector<T>* array : {&thisArray, &otherArray}) {
        for (const T& element : *array) {
            // {1, 1, 2} and {2, 3} give {1, 2, 3}: repeats within one input drop out too.
            if (std::find(merged.begin(), merged.end(), element) == merged.end()) merged.push_back(element);
        }
    }
    return merged;
}

template <class T>
void MergeDistinct(std::vector<T>& thisArray, const std::vector<T>& newValueSet) {
    thisArray = MergeDistinctAsNew(thisArray, newValueSet);
}

}  // namespace ArrayUtilities
