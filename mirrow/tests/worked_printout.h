// The worked example's printout, shared by the window tests.
#pragma once

#include <QString>
#include <QStringList>

namespace mirrow::testing {

// The printout of the worked example with a full-stop decimal separator.
inline const QStringList kWorkedPrintout = {
    QStringLiteral("1.端面模数Mt: 1.086"),
    QStringLiteral("2.端面分度圆压力角 Alphat: 21.574"),
    QStringLiteral("3.端面齿顶高系数 Hat: 0.921"),
    QStringLiteral("4.端面顶隙系数 Ct: 0.322"),
    QStringLiteral("5.端面最少齿数 Ztmin: 13.616"),
    QStringLiteral("6.端面最小变位系数 Xtmin: 0.244"),
    QStringLiteral("7.取变位系数 Xn1,Xn2: 0.244 , -0.244"),
    QStringLiteral("8.法向变位系数 Xt1,Xt2: 0.225 , -0.225"),
    QStringLiteral("9.分度圆直径 D1,D2: 10.864 , 21.727"),
    QStringLiteral("10.标准中心距 A0: 16.295"),
    QStringLiteral("11.齿顶圆直径 Da1,Da2: 13.353 , 23.238"),
    QStringLiteral("12.齿根圆直径 Df1,Df2: 8.653 , 18.538"),
    QStringLiteral("13.齿厚 St1,St2: 1.900 , 1.513"),
    QStringLiteral("14.基圆直径 Do1,Do2: 10.103 , 20.205"),
    QStringLiteral("15.齿顶圆压力角 Alphate1,Alphate2: 40.835 , 29.602"),
    QStringLiteral("16.齿顶厚 Ste1,Ste2: 0.564 , 0.861"),
    QStringLiteral("17.啮全系数 Epshilon: 2.788"),
    QStringLiteral("18.假想齿数 Z1p,Z2p: 12.658 , 25.316"),
    QStringLiteral("19.跨齿数 K1,K2: 2.000 , 3.000"),
    QStringLiteral("20.公法线长度Wkn1,Wkn2: 4.773 , 7.568"),
};

}  // namespace mirrow::testing
