/*
 * Calls the control's value members through Qt's meta-object system, the way a host calls them by
 * name, and checks their declared parameter names, their results over an index range of a variant
 * list, the runtime errors they raise to the host, and the private overloads that read the
 * control's own series arrays. Entries are addressed from 1, so entry 1 is the list's first
 * element.
 */
#include "chart/control/plotvane_p.h"
#include "platform/runtime/errors.h"

#include <QMetaMethod>
#include <QVariantList>
#include <gtest/gtest.h>
#include "tests/chart/support/host_errors.h"
#include "tests/support/runtime_checks.h"

using chart_test::hostErrorNumberOf;

using chart::Plotvane;

namespace {

// A float member called by name as a host calls it.
float callByName(Plotvane &c, const char *member, const QVariantList &input_array, qint16 starting_date,
                 qint16 ending_date)
{
    // Stays 0 when the call cannot be made; the EXPECT_TRUE records that failure, so a later value
    // check also fails.
    float result = 0;
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, member, Q_RETURN_ARG(float, result), Q_ARG(QVariantList, input_array),
                                          Q_ARG(qint16, starting_date), Q_ARG(qint16, ending_date)));
    return result;
}

QList<QByteArray> parameterNames(const char *signature)
{
    const QMetaObject &m = Plotvane::staticMetaObject;
    // indexOfMethod needs the normalized signature, such as "MaxInt(qint16,qint16)"; on -1 an
    // empty list is returned instead of calling method(-1).
    const int index = m.indexOfMethod(signature);
    EXPECT_GE(index, 0) << signature;
    return index < 0 ? QList<QByteArray>() : m.method(index).parameterNames();
}

} // namespace

TEST(ControlValueMembers, ReachableByNameWithTheirParameterNames)
{
    const QList<QByteArray> range = {"input_array", "starting_date", "ending_date"};
    for (const char *name : {"GetSmallestValue", "GetLargestValue", "GetLargestValueAbs"})
        EXPECT_EQ(parameterNames((QByteArray(name) + "(QVariantList,qint16,qint16)").constData()), range) << name;
    EXPECT_EQ(parameterNames("MaxInt(qint16,qint16)"), (QList<QByteArray>{"a", "b"}));

    Plotvane c;
    // entry 1 is the list's first element; the range 1..3 leaves out the 100
    const QVariantList values = {-5, 3.0f, QStringLiteral("4"), 100};
    // Entries 1..3 are -5, 3.0f and "4": the string is read as a number, so the largest is 4, the
    // smallest -5 and the largest absolute value 5.
    EXPECT_EQ(callByName(c, "GetLargestValueAbs", values, 1, 3), 5.0f);
    EXPECT_EQ(callByName(c, "GetLargestValue", values, 1, 3), 4.0f);
    EXPECT_EQ(callByName(c, "GetSmallestValue", values, 1, 3), -5.0f);
    // With the start past the end, the result is the starting entry's value, 100.
    EXPECT_EQ(callByName(c, "GetSmallestValue", values, 4, 1), 100.0f);
    qint16 larger = 0;
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "MaxInt", Q_RETURN_ARG(qint16, larger), Q_ARG(qint16, -2),
                                          Q_ARG(qint16, -7)));
    EXPECT_EQ(larger, -2);
}

TEST(ControlValueMembers, FailuresReachTheHost)
{
    Plotvane c;
    // A two-entry list read up to entry 3 raises a subscript error; a non-numeric string or a null
    // variant in the range raises a type mismatch.
    EXPECT_EQ(hostErrorNumberOf([&] { c.GetLargestValue(QVariantList{1, 2}, 1, 3); }), rt::ErrSubscript);
    EXPECT_EQ(hostErrorNumberOf([&] { c.GetLargestValue(QVariantList{1, QStringLiteral("x")}, 1, 2); }), rt::ErrTypeMismatch);
    EXPECT_EQ(hostErrorNumberOf([&] { c.GetSmallestValue(QVariantList{1, QVariant()}, 1, 2); }), rt::ErrTypeMismatch);
}

TEST(ControlValueMembers, TheControlsOwnArrays)
{
    Plotvane c;
    chart::PlotvanePrivate &d = chart::PlotvanePrivate::get(c);
    rt::Array<rt::Long> &volume = d.state().Series.TradingVolumes;
    // 16777217 is 2^24 + 1, which a float cannot hold, so the float result is the nearest value,
    // 16777216.
    volume(1) = 16777217;
    volume(2) = -20;
    EXPECT_EQ(d.GetLargestValue(volume, 1, 2), 16777216.0f);
    // A fresh control's close prices are all 0, and 10000 is still a valid index (10001 is not, as
    // the frame test shows).
    EXPECT_EQ(d.GetLargestValueAbs(d.state().Series.ClosePrices, 1, 10000), 0.0f);
}
