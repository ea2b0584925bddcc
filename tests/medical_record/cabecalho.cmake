# Tests of the header change and the change of function (rules over a real
# database, then screens).
zk_test(test_medical_record_cabecalho
    SOURCES MudancaFuncaoTest.cpp CabecalhoFichaTest.cpp ListaAtendimentoTest.cpp FiltroFichaTest.cpp
        AuditoriaAsoTest.cpp
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_cabecalho_tela SCREENS
    SOURCES screens/FichaMedicaAlteraTelaTest.cpp screens/EmpregadoListaChamadaTelaTest.cpp
        screens/FiltroFichaTelaTest.cpp screens/AudiAsoTelaTest.cpp screens/FormularioFichaTelaTest.cpp
    DEPENDS zk_medical_record_screens zk_catalogues_screens Qt6::Test
    DATABASE)
