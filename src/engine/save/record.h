#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

/// The text is not a record of the expected shape.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Writes or reads the fields of a record, so that a record declares them once for both:
///
///     struct ClockData {
///         float time = 0;
///         std::vector<int> days;
///         void Describe(RecordFields& field) { field("time", time), field("days", days); }
///     };
///
/// A field is a bool, int, 64-bit int, float, double, string, enumeration, vector, rotation, colour, another record, or
/// a std::vector or std::array of those. Reading leaves a missing field as it was, and throws `RecordError` on a wrong
/// type or a number that is out of its type's range. Whether a value makes sense is for the reader to check.
class RecordFields {
public:
    virtual ~RecordFields() = default;

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!EnterField(key)) return;
        Visit(value);
        Leave();
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            value = static_cast<T>(number);
        } else if constexpr (requires { value.Describe(*this); }) {
            BeginObject();
            value.Describe(*this);
            EndObject();
        } else {
            Value(value);
        }
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        VisitItems(list, list.size());
    }

    /// A shorter list in the text leaves the rest as it was; the excess of a longer one is ignored.
    template <class T, std::size_t N>
    void Visit(std::array<T, N>& list) {
        VisitItems(list, std::min(BeginList(N), N));
    }

    void Visit(std::vector<bool>& list);
    void Visit(Vec2& value);
    void Visit(Vec3& value);
    void Visit(Quat& value);
    void Visit(Color& value);

protected:
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    /// Returns how many items the list is to have.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() = 0;
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(std::int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;

private:
    template <class List>
    void VisitItems(List& list, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            EnterItem(index);
            Visit(list[index]);
            Leave();
        }
        EndList();
    }

    void VisitChannels(std::string_view names, std::initializer_list<float*> channels);
};

using RecordVisit = void (*)(RecordFields& fields, void* record);
std::string WriteRecord(RecordVisit visit, void* record);
void ReadRecord(std::string_view json, RecordVisit visit, void* record);

template <class T>
void VisitRecord(RecordFields& fields, void* record) {
    fields.Visit(*static_cast<T*>(record));
}

/// Compact JSON, keys in declared order. Throws `RecordError` on a number that is not finite.
template <class T>
std::string Serialize(T record) {
    return WriteRecord(VisitRecord<T>, &record);
}

/// Reads over an existing record, which is untouched when the text is refused.
template <class T>
void DeserializeInto(std::string_view json, T& record) {
    T read = record;
    ReadRecord(json, VisitRecord<T>, &read);
    record = std::move(read);
}

template <class T>
T Deserialize(std::string_view json) {
    T record{};
    ReadRecord(json, VisitRecord<T>, &record);
    return record;
}

}  // namespace mirelo
