#!/usr/bin/env bash
# The packaged document types are valid SGML, and accept a document of their kind.
set -euo pipefail
cd "$(dirname "$0")/../../packaging"

onsgmls -s <<'END'
<!DOCTYPE memo SYSTEM "memo.dtd">
<memo><header><from>Ann<to>Bob<to>Cy<date><year>1994<month>5<day>2<keyword>plans</header>
<body security=top><para>First.<para security=class>Second.</memo>
END

onsgmls -s <<'END'
<!DOCTYPE j2008 SYSTEM "j2008.dtd">
<j2008 mfrcode=m1><vehicle vehicleno=1 year=1994 make="Acme" model="Tourer">
<enginemotor><engine code=2 cylinders=4 capacity=1800 diesel></engine></enginemotor>
<sie id=s1 subject="Oil"><visid></visid><intro>H<sub>2</sub>O</intro><repair></repair></sie>
</j2008>
END
