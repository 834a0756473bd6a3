#pragma once

#include <deque>
#include <limits>
#include <string>

#include "base/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"

/// Small operations on lists, queues and texts. A queue is a `std::deque` whose front leaves first.
namespace Utilities::Extensions {

/// Gives an element its weight or its key.
template <class T>
using Measure = std::type_identity_t<std::function<float(const T&)>>;

/// An index drawn in proportion to the weights; uniformly when they sum to 0.
int PickWeightedIndex(const std::vector<float>& weights);

template <class T>
int PickRandomIndexWithProbability(const std::vector<T>& itemList, const Measure<T>& probabilityGetterFunction) {
    std::vector<float> weights;
    for (const T& item : itemList) weights.push_back(probabilityGetterFunction(item));
    return PickWeightedIndex(weights);
}

/// An empty list logs an error and gives the default value.
template <class T>
T PickRandom(std::vector<T>& itemList, bool shouldItemBeRemoved, const Measure<T>& probabilityGetterFunction = {}) {
    if (itemList.empty()) {
        Log::Error("PickRandom() --> There is no item in the list!");
        return T{};
    }
    const int index = probabilityGetterFunction ? PickRandomIndexWithProbability(itemList, probabilityGetterFunction)
                                                : Random::Range(0, int(itemList.size()));
    T item = itemList[size_t(index)];
    if (shouldItemBeRemoved) itemList.erase(itemList.begin() + index);
    return item;
}
template <class T>
T PickRandom(std::vector<T> itemList) {
    return PickRandom(itemList, false);
}

template <class T>
void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& list, std::vector<T>& tempList,
                                        const std::vector<T>& excludedItemsForRefill = {}) {
    if (!tempList.empty()) return;
    tempList = list;
    for (const T& excluded : excludedItemsForRefill) {
        const auto found = std::find(tempList.begin(), tempList.end(), excluded);
        if (found != tempList.end()) tempList.erase(found);
    }
}

/// Draws every element once before any repeats, as long as the caller keeps `tempList` between calls.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& list, std::vector<T>& tempList,
                     const std::vector<T>& excludedItemsForRefill = {}) {
    RefillNoneRepeatingListIfItIsEmpty(list, tempList, excludedItemsForRefill);
    return PickRandom(tempList, true);
}

/// That many different elements, or all there are, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
    std::vector<T> picked;
    while (!list.empty() && int(picked.size()) < elementsCount) picked.push_back(PickRandom(list, true));
    return picked;
}

/// The first element with the smallest key. An empty list logs an error and gives the default value.
template <class T>
T Min(const std::vector<T>& itemList, const Measure<T>& filterFunction) {
    if (itemList.empty()) Log::Error("Min --> There is no item in the list!");
    T best{};
    float smallest = std::numeric_limits<float>::max();
    for (const T& item : itemList) {
        if (const float key = filterFunction(item); key < smallest) {
            smallest = key;
            best = item;
        }
    }
    return best;
}

/// Identity, not equality: handles are the same when they lead to one object, other values when they are one object.
template <class T>
bool CompareTwo(const T& x, const T& y) {
    if constexpr (std::is_pointer_v<T> || requires { x.operator->(); }) {
        return x == y;
    } else {
        return &x == &y;
    }
}

template <class T>
int CheckCountOfItem(const std::vector<T>& itemList, const std::type_identity_t<T>& item) {
    return int(std::count_if(itemList.begin(), itemList.end(), [&](const T& each) { return CompareTwo(each, item); }));
}

/// Elements that the action appends are left out.
template <class List, class F>
void DoForAll(List& list, F action) {
    for (size_t i = 0, count = list.size(); i < count; ++i) action(list.at(i));
}

template <class T>
void AddRange(std::deque<T>& queue, const std::vector<T>& items) {
    queue.insert(queue.end(), items.begin(), items.end());
}
template <class T>
void PutFront(std::deque<T>& queue, const std::vector<T>& items) {
    queue.insert(queue.begin(), items.begin(), items.end());
}
template <class T>
void PutFront(std::deque<T>& queue, const T& item) {
    queue.push_front(item);
}

template <class T>
std::vector<int> ConvertListValuesToInt(const std::vector<T>& list) {
    std::vector<int> numbers;
    for (const T& value : list) numbers.push_back(int(value));
    return numbers;
}
template <class T>
std::vector<T> ConvertIntegerListValuesToEnum(const std::vector<int>& list) {
    std::vector<T> values;
    for (int number : list) values.push_back(T(number));
    return values;
}

/// Skips empty texts; throws `std::invalid_argument` for any other that is no number.
std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list);
/// Throws `std::invalid_argument` for a text that is no number.
std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list);

int CountOf(std::string_view str, char target);
/// Counts on in capitals as column names do: "Z" + 1 is "AA".
std::string UpperCaseAlphabeticAddition(std::string sourceString, int amount);
/// Starts a new word at each capital: "DartMyEx" gives "Dart", "My" and "Ex".
std::vector<std::string> SeparateCamelCaseWise(std::string_view str);
/// Reverses the characters, not the bytes.
std::string Reverse(std::string_view str);

/// Moves the object to the world's origin.
inline void ResetTransformExtension(GameObject& transform) {
    transform.SetPosition({});
}
inline Vec3 XY_TO_XZ(Vec2 xyVector) {
    return {xyVector.x, 0, xyVector.y};
}

}  // namespace Utilities::Extensions
