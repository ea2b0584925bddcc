# Styling and the shared windows: alert, tips, error window, wait window,
# the dialog service over QMessageBox, the opener registry and the text
# editor's entry (relative to src/core/screens).
set(ZK_CORE_SCREENS_UI_SOURCES
    Estilo.h Estilo.cpp estilo.qrc
    Alerta.h Alerta.cpp
    EdicaoEmAndamento.h
    Dicas.h Dicas.cpp
    ErroHandler.h ErroHandler.cpp
    JanelaEspera.h JanelaEspera.cpp
    DialogosQt.h DialogosQt.cpp
    InputSenha.h InputSenha.cpp
    Telas.h Telas.cpp FabricaTela.h
    AcessoParametros.h AcessoParametros.cpp
    chaves/Todas.h chaves/ChavesAdmin.h chaves/ChavesCatalogos.h chaves/ChavesClientes.h chaves/ChavesESocial.h chaves/ChavesEmpregados.h chaves/ChavesFicha.h chaves/ChavesImpressao.h chaves/ChavesPcmso.h
    Formulario.h Formulario.cpp
    NavegacaoTeclas.h NavegacaoTeclas.cpp
    ListaDupla.h ListaDupla.cpp
    TabelaOpcoes.h TabelaOpcoes.cpp
    CaixaMoeda.h CaixaMoeda.cpp
    BotaoBarra.h BotaoBarra.cpp
    CaixaImagem.h CaixaImagem.cpp
    Seletor.h Seletor.cpp
    GeradorQRCode.h GeradorQRCode.cpp
    ComboClientes.h ComboClientes.cpp
    DatasDigitadas.h DatasDigitadas.cpp
    frmMaisDeUm.h frmMaisDeUm.cpp
    SelecaoLista.h SelecaoLista.cpp
    EditorDeTextos.h EditorDeTextos.cpp
)
