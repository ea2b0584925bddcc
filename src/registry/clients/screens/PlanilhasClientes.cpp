/*
 * Turns rows of text into an .xlsx file at a path the user picks, then hands that file to the
 * desktop to open. The dialog reads its rows for the data module's current client, passes them to
 * the namespace function and closes once a path comes back. Choosing the file and opening it go
 * through two replaceable function objects.
 */
#include "registry/clients/screens/PlanilhasClientes.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/os/Folders.h"
#include "platform/os/Launcher.h"
#include "platform/report/export/Export.h"
#include "registry/clients/ListagemClientes.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PlanilhasClientes {

// Must hold a callable: the export calls it without testing, and an empty std::function throws
// std::bad_function_call. A replacement stays in force for every later export in the process.
std::function<QString(QWidget*, const QString&)> escolheArquivo = [](QWidget* pai, const QString& proposto) {
    return QFileDialog::getSaveFileName(
        pai, QStringLiteral("Salvar planilha"), proposto, QStringLiteral("Planilhas do Excel (*.xlsx)"));
};
std::function<bool(const QString&)> abreArquivo = [](const QString& caminho) { return zk::os::openFile(caminho); };

QString exporta(QWidget* pai, const QString& nomeProposto, const QStringList& titulos, const QList<QStringList>& linhas)
{
    // When there is no per-user folder the documents folder takes its place in the proposal.
    QString pasta = zk::os::ensureUserFolder();
    if (pasta.isEmpty())
        pasta = zk::os::documentsFolder();
    QString caminho = escolheArquivo(pai, QDir(pasta).filePath(nomeProposto));
    if (caminho.isEmpty())
        return {};
    // The dialog's filter does not promise the suffix, so it is added here: "Lista" becomes
    // "Lista.xlsx", "LISTA.XLSX" stays, "dados.xls" becomes "dados.xls.xlsx".
    if (!caminho.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".xlsx");
    // Both ways out of the write call Aguarde again with a null text before any message appears; a
    // new return path needs the same call.
    Geral::Aguarde(QStringLiteral("Gerado Planilha Excel"));
    try {
        zk::report::exportRowsXlsx(titulos, linhas, caminho);
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::mensagem(QStringLiteral("Erro"),
            QStringLiteral("Aconteceu um erro desconhecido durante a conversãoda tabela para o  Ms-Excel"),
            Dialogos::Icone::Aviso);
        return {};
    }
    Geral::Aguarde(QString());
    // Failing to open does not undo the export: the path is still returned, so the caller treats
    // it as written.
    if (!abreArquivo(caminho))
        Dialogos::aviso(QStringLiteral("Não foi possível abrir a planilha com o programa padrão.\n"
                                       "O arquivo foi gravado em:\n%1")
                            .arg(QDir::toNativeSeparators(caminho)));
    return caminho;
}

} // namespace PlanilhasClientes

TfrmExportaEmpregados::TfrmExportaEmpregados(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmExportaEmpregados"));
    setWindowTitle(QStringLiteral("Planilha de Empregados"));
    auto* v = new QVBoxLayout(this);
    auto* texto = new QLabel(QStringLiteral("Exporta para uma planilha os empregados ativos do cliente selecionado "
                                            "que têm setor e função, em ordem de nome."),
        this);
    texto->setWordWrap(true);
    // The name is read once, when the dialog is built; the export reads the client's id at the
    // click.
    lCliente = new QLabel(QStringLiteral("Cliente: %1").arg(dm.cliente().razaoSocial().trimmed()), this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    lCliente->setWordWrap(true); // a long company name breaks instead of being cut
    v->addWidget(texto);
    v->addWidget(lCliente);
    auto* h = new QHBoxLayout;
    h->addStretch();
    auto* exportar = new QPushButton(QStringLiteral("&Exportar"), this);
    exportar->setObjectName(QStringLiteral("bbExportar"));
    exportar->setDefault(true);
    auto* fecha = new QPushButton(QStringLiteral("&Fechar"), this);
    fecha->setObjectName(QStringLiteral("bbFechar"));
    h->addWidget(exportar);
    h->addWidget(fecha);
    v->addLayout(h);
    connect(exportar, &QPushButton::clicked, this, &TfrmExportaEmpregados::exporta);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(480);
    Geral::CriaFundo(this);
}

// The rows are read before a file is asked for, so a database error ends here with the dialog open
// and `arquivo` untouched.
void TfrmExportaEmpregados::exporta()
{
    QList<QStringList> linhas;
    try {
        linhas = ListagemClientes::planilhaEmpregados(m_dm.dbTolvane(), m_dm.cliente().id());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // A cancelled or failed export empties `arquivo` and leaves the dialog open for another try.
    arquivo = PlanilhasClientes::exporta(
        this, QStringLiteral("Empregados.xlsx"), ListagemClientes::titulosPlanilhaEmpregados(), linhas);
    if (!arquivo.isEmpty())
        accept();
}
