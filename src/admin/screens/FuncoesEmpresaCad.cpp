/*
 * Configures the shared description registry for staff positions and wraps the building of its
 * printed list in a wait message.
 */
#include "admin/screens/FuncoesEmpresaCad.h"

#include "admin/EmpresaRegras.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"

namespace {
// A free function, because its result is an argument to the base constructor and so is needed
// before any member of the screen exists.
CadastroDescricaoEmpresa::Config config()
{
    CadastroDescricaoEmpresa::Config c;
    c.titulo = QStringLiteral("Cadastro de Cargos dos Usuários");
    c.tabela = QStringLiteral("EMPRESA_FUNCAO");
    c.gerador = QStringLiteral("CODIGO_FUNCAO_EMPRESA");
    // Positions compare accents as typed (the column's own collation).
    c.comparacaoDescricao = RegistryPesquisa::Comparacao::Maiuscula;
    c.direito = [](const TDMBase& dm) { return dm.sessao().Direitos.VerifCargos; };
    c.tituloVisualizador = QStringLiteral("Listagem de Cargos dos Usuários");
    c.tituloRelatorio = QStringLiteral("LISTAGEM DE CARGOS DOS USUÁRIOS");
    c.tamanhoDescricao = 50;
    c.valida = [](const QString& d) { EmpresaRegras::validaFuncaoEmpresa(d); };
    return c;
}
} // namespace

TfrmFuncoesEmpresaCad::TfrmFuncoesEmpresaCad(TDMBase& dm, QWidget* parent)
    : CadastroDescricaoEmpresa(dm, config(), parent)
{
}

RegistryScreen::ListaImpressao TfrmFuncoesEmpresaCad::montaImpressao()
{
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    try {
        ListaImpressao l = RegistryScreen::montaImpressao();
        Geral::Aguarde(QString());
        return l;
    } catch (...) {
        // Takes the wait message down for any exception type, then rethrows the same one so the
        // caller still learns of the failure.
        Geral::Aguarde(QString());
        throw;
    }
}
