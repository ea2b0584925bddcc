/*
 * Describes the departments registry to the shared company registry screen: config() names the
 * table, generator, texts, right and check, and the constructor passes them to the base class
 * without adding behaviour of its own.
 */
#include "admin/screens/SetoresEmpresaCad.h"

#include "admin/EmpresaRegras.h"
#include "core/DMBase.h"

namespace {
CadastroDescricaoEmpresa::Config config()
{
    CadastroDescricaoEmpresa::Config c;
    c.titulo = QStringLiteral("Cadastro de Departamentos");
    c.tabela = QStringLiteral("SETORES");
    c.gerador = QStringLiteral("CODIGO_SETORES_EMPRESA");
    // Read from the session when called, not when the configuration is built.
    c.direito = [](const TDMBase& dm) { return dm.sessao().Direitos.VerifDepartamentos; };
    c.tituloVisualizador = QStringLiteral("Listagem de Departamentos");
    c.tituloRelatorio = QStringLiteral("LISTAGEM DE DEPARTAMENTOS");
    c.tamanhoDescricao = 60;
    c.valida = [](const QString& d) { EmpresaRegras::validaSetorEmpresa(d); };
    return c;
}
} // namespace

TfrmSetoresEmpresaCad::TfrmSetoresEmpresaCad(TDMBase& dm, QWidget* parent)
    : CadastroDescricaoEmpresa(dm, config(), parent)
{
}
