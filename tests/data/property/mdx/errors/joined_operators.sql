-- "~=", ":=" and "::" written together, where MDX has no such operators (as the fuzzer met them).
SELECT {[Measures].[Sales]} ON 0 FROM [Cube] WHERE [Date].[Year].&[2020] ~= 1
SELECT a ~= b, c~=d FROM x
SELECT a:=b, c::d FROM x
