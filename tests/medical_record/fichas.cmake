# Tests of the record rules: code tables and next periodic date (pure), the
# employee's records over a real database.
zk_test(test_medical_record_regras
    SOURCES ProximoPeriodicoTest.cpp TiposFichaTest.cpp
    DEPENDS zk_medical_record)
zk_test(test_medical_record_fichas
    SOURCES FichasEmpregadoTest.cpp NovaFichaTest.cpp MarcaDemissaoTest.cpp
    DEPENDS zk_medical_record zk_employees
    DATABASE)
zk_test(test_medical_record_fichas_tela SCREENS
    SOURCES screens/FichaMedicaTipoTelaTest.cpp
    DEPENDS zk_medical_record_screens Qt6::Test
    DATABASE)
