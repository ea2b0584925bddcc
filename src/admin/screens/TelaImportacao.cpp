/*
 * Builds the widgets and runs the steps around a spreadsheet import, from picking the workbook to
 * the closing message; the reading and the import themselves come in as callbacks. Espera ties the
 * wait window to a scope, so an exception closes it before a handler shows its message. le() and
 * temLinhas() turn a zk::Error into a shown error and false, while importa() lets it go on to the
 * caller.
 */
#include "admin/screens/TelaImportacao.h"

#include "admin/ImportacaoEmpregados.h"
#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace TelaImportacao {

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

QString escolhePlanilha(QWidget* parent, const EscolheArquivo& escolhe, const QString& filtro)
{
    if (escolhe)
        return escolhe(parent);
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Planilhas do Excel"), QString(), filtro);
}

Espera::Espera(const QString& texto)
{
    Geral::Aguarde(texto);
}

// May be called twice: importa() calls it by hand and the destructor calls it again, finding
// m_aberta false. The flag drops before the window closes, so a failed close is not tried again.
void Espera::fecha()
{
    if (!m_aberta)
        return;
    m_aberta = false;
    // The destructor comes through here, perhaps while another exception unwinds; one escaping
    // from it would end the program.
    try {
        Geral::Aguarde(QString());
    } catch (...) {
    }
}

QPushButton* botao(QWidget* dono, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

Moldura criaMoldura(QWidget* tela)
{
    Moldura m;
    auto* raiz = new QVBoxLayout(tela);
    m.pCliente = new QLabel(tela);
    m.pCliente->setObjectName(QStringLiteral("pCliente"));
    m.pCliente->setProperty("tag", 2);
    // The client line, and the screen's own close at its right.
    auto* topo = new QHBoxLayout;
    topo->addWidget(m.pCliente, 1);
    auto* fecha = botao(tela, QStringLiteral("Fecha"), "bbFecha");
    // In a dialog a push button is auto-default, so Enter could press this one and close the
    // screen.
    fecha->setAutoDefault(false);
    QObject::connect(fecha, &QPushButton::clicked, tela, &QWidget::close);
    topo->addWidget(fecha);
    raiz->addLayout(topo);
    m.paginas = new QTabWidget(tela);
    raiz->addWidget(m.paginas, 1);
    return m;
}

QTableWidget* criaGrade(QWidget* pagina)
{
    auto* sgImporta = new QTableWidget(pagina);
    sgImporta->setObjectName(QStringLiteral("sgImporta"));
    sgImporta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return sgImporta;
}

QString ajuda(int colunas, const QString& nota)
{
    static const char* const nomes[] = { "Nome do Empregado", "Função", "Setor", "Data de Nascimento", "Sexo (M ou F)",
        "RG", "RG - Órgão Expedidor", "RG - Estado", "Data de Admissão", "CPF", "NIT", "Matrícula" };
    QString t = S("A planilha deve ter as colunas abaixo, nesta ordem:\n");
    // The letter comes from the index: 0 gives "A - Nome do Empregado" and 11 gives "L -
    // Matrícula". The second bound stops a larger `colunas` from reading past the names.
    for (int i = 0; i < colunas && i < int(std::size(nomes)); ++i)
        t += QStringLiteral("%1 - %2\n").arg(QChar(u'A' + i), S(nomes[i]));
    t += S("\nA primeira linha contém os títulos das colunas, que são ignorados e substituídos.\n"
           "Os registros são lidos a partir da segunda linha.");
    if (!nota.isEmpty())
        t += QStringLiteral("\n\n") + nota;
    return t;
}

void mostraGrade(QTableWidget* sgImporta, const QList<QStringList>& grade, int colunas,
    const std::function<bool(const QString&)>& marcada)
{
    sgImporta->clear();
    sgImporta->setColumnCount(colunas);
    // The title row is not counted: 5 rows in `grade` make 4 in the grid. An empty `grade` would
    // give -1, which qMax raises to 0.
    sgImporta->setRowCount(qMax(0, int(grade.size()) - 1));
    sgImporta->setHorizontalHeaderLabels(grade.value(0));
    for (int i = 1; i < grade.size(); ++i) {
        for (int j = 0; j < colunas; ++j) {
            // value() gives an empty text where a row is shorter than `colunas`, so that cell is
            // still created and `marcada` still judges it.
            const QString texto = grade[i].value(j);
            auto* item = new QTableWidgetItem(texto);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (marcada(texto)) {
                item->setForeground(Qt::white);
                item->setBackground(Qt::red);
            }
            sgImporta->setItem(i - 1, j, item);
        }
    }
}

bool le(const std::function<void()>& le, QPushButton* processar)
{
    // The wait window lives inside the try block, so it is gone before the handler shows the
    // error. Success leaves `processar` as it was; enabling it is left to the caller.
    try {
        Espera espera(QStringLiteral("Processando planilha..."));
        le();
    } catch (const zk::Error& e) {
        processar->setEnabled(false);
        Dialogos::erro(e.message());
        return false;
    }
    return true;
}

void mostraPronta()
{
    Dialogos::mensagem(QCoreApplication::applicationName(), S("Sucesso!!! Pronto para importação"));
}

bool temLinhas(const QList<QStringList>& grade)
{
    try {
        ImportacaoEmpregados::exigeDuasLinhas(grade);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    return true;
}

namespace {

// "Cuidado", "Sim" or "Não" with "Não" first; true on "Sim".
bool cuidado(const QString& texto)
{
    using Dialogos::Botao;
    return Dialogos::pergunta(
               QStringLiteral("Cuidado"), texto, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        == Botao::Sim;
}

} // namespace

bool confirmaCliente(const QString& cliente)
{
    return cuidado(S("Serão lançados os empregados mostrados \nna grade de importação para o cliente: \n\n'") + cliente
        + S("'\n\nConfirma o processo?"));
}

bool confirmaClienteComEmpregados(const QString& nota)
{
    return cuidado(S("===> C U I D A D O <===\n\n\nJá existem empregados cadastrados neste cliente.\n") + nota
        + S("Tem certeza que deseja continuar?\n\n\n"));
}

void importa(const std::function<void(const std::function<void(int)>& progresso)>& importa)
{
    // When the callback throws, the destructor closes the window and the success message is
    // skipped.
    Espera espera(QStringLiteral("Importando dados..."));
    importa([](int p) { Geral::AguardeProgresso(p); });
    // Closed by hand so that the success message does not appear with the wait window still open.
    espera.fecha();
    Dialogos::informacao(S("Importação efetuada com sucesso"), S("Atenção"));
}

} // namespace TelaImportacao
