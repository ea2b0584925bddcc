/*
 * Start-up wiring for screens and reports. One function sets the report template folder, installs
 * the report preview and the default list printer, has the subsystems register their screens one
 * after another, and ends by calling the second function, which registers the openers. The list
 * printer is handed to RegistryScreen as a plain function pointer; when called, it turns a listing
 * into a memory table, the table into a report, and shows that in the preview.
 */
#include "shell/RegistroTelas.h"

#include "admin/screens/EditorTextosVelmora.h"
#include "catalogues/screens/TelasCatalogos.h"
#include "admin/screens/Parametros.h"
#include "admin/screens/PreviewFR4.h"
#include "admin/screens/TelasEmpresa.h"
#include "admin/screens/TelasManutencao.h"
#include "billing/screens/TelasFaturamento.h"
#include "contracts/screens/TelasContratos.h"
#include "core/Instalacao.h"
#include "core/screens/GeradorQRCode.h"
#include "core/screens/RegistryScreen.h"
#include "shell/TelasPendentes.h"
#include "shell/TelasPrincipal.h"
#include "documents/screens/TelasDocumentos.h"
#include "esocial/screens/TelasESocial.h"
#include "exam_reports/screens/TelasRelatoriosExames.h"
#include "finance/screens/TelasFinanceiro.h"
#include "ltcat_ppp/screens/TelasLtcat.h"
#include "medical_record/screens/TelasFicha.h"
#include "pcmso/screens/TelasPcmso.h"
#include "pgr/screens/TelasPGR.h"
#include "printing/screens/TelasImpressao.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"
#include "platform/report/Template.h"
#include "platform/report/view/PreviewView.h"
#include "registry/clients/screens/TelasClientes.h"
#include "registry/clients/screens/TelasEmpresas.h"
#include "registry/clients/screens/TelasSetores.h"
#include "registry/employees/screens/TelasEmpregados.h"
#include "scheduling/screens/TelasAgendamento.h"

#include <QCoreApplication>
#include <QDir>

namespace Inicializacao {

namespace {
// Registry listings go through the report engine's list report and the
// shared preview.
void imprimeLista(QWidget*, const RegistryScreen::ListaImpressao& lista)
{
    QStringList campos;
    QVector<zk::report::ColunaLista> colunas;
    // One row with a group is enough to give the whole listing the group column; rows without one
    // then carry an empty string there, so the columns stay aligned.
    const bool agrupada = std::any_of(lista.linhas.cbegin(), lista.linhas.cend(),
                                      [](const auto& l) { return !l.grupo.isEmpty(); });
    if (agrupada) {
        campos << QStringLiteral("C_GRUPO");
        colunas.push_back({QString(), QStringLiteral("C_GRUPO")});
    }
    for (int i = 0; i < lista.colunas.size(); ++i) {
        // Field names come from the column's position, not its caption, so repeated or accented
        // captions cannot clash. A grouped listing with two columns gets C_GRUPO, C0 and C1.
        const QString campo = QStringLiteral("C%1").arg(i);
        campos << campo;
        colunas.push_back({lista.colunas[i], campo});
    }
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    for (const auto& linha : lista.linhas) {
        // Values are paired with fields by position, so they follow the order of campos: a row of
        // group "A" with values "x" and "y" becomes A, x, y. linha.valores must therefore follow
        // the order of lista.colunas.
        QVariantList valores;
        if (agrupada)
            valores << linha.grupo;
        for (const QString& v : linha.valores)
            valores << v;
        tabela->appendRow(valores);
    }
    const zk::report::PreparedReport rel = zk::report::listaRegistros(lista.tituloRelatorio, tabela, colunas);
    zk::report::showPreview(rel, lista.tituloVisualizador);
}
} // namespace

void registraAberturasDoSistema()
{
    registraAberturasEmpresa();
    registraAberturasManutencao();
    registraAberturasClientes();
    registraAberturasEmpresas();
    registraAberturasSetores();
    registraAberturasEmpregados();
    registraAberturasCatalogos();
    registraAberturasAgendamento();
    registraAberturasFinanceiro();
    registraAberturasPendentes();
    registraAberturasPrincipal();
}

void registraTelasDoSistema()
{
    // applicationDirPath needs a live QCoreApplication, so this function has to run after the
    // application object is created.
    zk::report::setTemplateFolder(Instalacao::valor(
        QStringLiteral("PastaModelosRelatorio"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Relatorios"))));
    TfrmPreviewFR4::instala();
    RegistryScreen::setImpressaoPadrao(&imprimeLista);
    registraEditorTextos();
    registraTfrmParametros();
    registraTelasClientes();
    registraTelasEmpresas();
    registraTelasSetores();
    registraTelasEmpregados();
    registraTelasCatalogos();
    registraTelasPcmso();
    registraTelasFicha();
    registraTelasImpressao();
    registraTelasAgendamento();
    registraTelasRelatoriosExames();
    registraTelasPGR();
    registraTelasESocial();
    registraTelasDocumentos();
    registraTelasLtcat();
    registraTelasEmpresa();
    registraTelasManutencao();
    registraTelasFaturamento();
    registraTelasContratos();
    registraTelasFinanceiro();
    registraGeradorQRCode();
    registraTelasPrincipal();
    registraAberturasDoSistema();
}

} // namespace Inicializacao
