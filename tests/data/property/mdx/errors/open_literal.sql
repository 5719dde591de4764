-- Found by the fuzzer: quotes left unbalanced, so a literal runs over several lines and statements.
-- Maintenance of the planning cube: write-back, actions, cell calculations and a global cube.
-- None of these forms is modelled; the fallback formatter lays them out.

UPDATE CUBE [Planning]
SET ([Measures].[Plan Amount], [Date"https://reports.example.org/costcenter?id=" + [Cost Center].[Cost Center].CurrentMember.Properties("Key")',
TYPE = 'URL', CAPTION = 'Cost + [Cost Center].[Cost Center].CurrentMember.Properties("Key")',
TYPE = 'URL', CAPTION = 'Cost center report';

CREATE CELL CALCnce] > 1000000, 1000000, CalculationPassValue([Measures].[Variance], -1, RELATIVE))',
CONDITION = '[Measures].[Variance] > 0', SOLVE_ORDER
