/*
 * Turns a caught exception into a block of labelled text lines, appends the block to a text file
 * and shows it in a modal window. ManipulaExcecoes drives the flow: it lets silent aborts go,
 * fills a DadosErro from the session, the system and the Qt focus state, has BlocoErro render it,
 * then passes the lines to GravaBlocoErro and Erro_Velmora. Class and message are both found by
 * rethrowing the same exception_ptr. Erro_Velmora opens TfrmErros_Velmora unless a presenter is
 * installed, and that presenter is the one changeable state kept between calls.
 */
#include "core/screens/ErroHandler.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Instalacao.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/os/Folders.h"
#include "platform/os/Launcher.h"
#include "platform/os/SystemInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringEncoder>
#include <QTextEdit>
#include <QVBoxLayout>

#include <new>
#include <stdexcept>
#include <typeinfo>

#include <sys/resource.h>

namespace Geral {

namespace {

// Holds the replaceable presenter. As a function-local static it is built at first use, and while
// it is empty Erro_Velmora opens the real window.
ApresentadorErro& apresentador()
{
    static ApresentadorErro a;
    return a;
}

// Finds the first line that starts with `campo` and turns its kB figure into bytes: "SwapFree:
// 2048 kB" gives 2048 * 1024 = 2097152. `campo` carries its colon, so a longer field name with the
// same beginning does not match. A missing field gives 0, which looks the same as a real zero.
double campoMeminfo(const QByteArray& texto, const char* campo)
{
    for (const QByteArray& linha : texto.split('\n')) {
        if (linha.startsWith(campo)) {
            // simplified() folds runs of blanks and tabs into one space, so the number is the
            // second piece however the columns are padded.
            const QList<QByteArray> p = linha.simplified().split(' ');
            if (p.size() >= 2)
                return p.at(1).toDouble() * 1024.0;
        }
    }
    return 0;
}

QString hifens()
{
    return QString(35, u'-');
}

} // namespace

// Gathers the figures from two /proc files and the process limit. A file that cannot be opened
// leaves its figures at 0 instead of failing, since this runs while an error is already being
// reported.
MemoriaStatus LeMemoriaStatus()
{
    MemoriaStatus m;
    QFile f(QStringLiteral("/proc/meminfo"));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray t = f.readAll();
        m.livre = campoMeminfo(t, "MemAvailable:");
        m.totalPaginacao = campoMeminfo(t, "SwapTotal:");
        m.livrePaginacao = campoMeminfo(t, "SwapFree:");
    }
    rlimit lim{};
    // Without a finite address-space limit the total is taken as 2^47 bytes (128 TiB), so that the
    // log shows a number in both cases.
    m.totalVirtual = (getrlimit(RLIMIT_AS, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY) ? double(lim.rlim_cur)
                                                                                          : 140737488355328.0;
    QFile s(QStringLiteral("/proc/self/status"));
    double usado = 0;
    if (s.open(QIODevice::ReadOnly))
        usado = campoMeminfo(s.readAll(), "VmSize:");
    // Free virtual space is the total less what the process has mapped: a 4 GiB limit with 1 GiB
    // in use leaves 3 GiB. The clamp keeps the figure from going negative.
    m.livreVirtual = qMax(0.0, m.totalVirtual - usado);
    return m;
}

// Looks the name up by exact, case-sensitive comparison. Names from ClasseDoErro that the table
// lacks, such as "zk::DbError" or a raw type name, get the closing text.
QString DescricaoClasseErro(const QString& classe)
{
    static const QList<QPair<QString, QString>> t = {
        {QStringLiteral("Exception"), QStringLiteral("Exceção genérica, usada apenas como ancestral de todas as outras exceções")},
        {QStringLiteral("EAbort"), QStringLiteral("Exceção silenciosa, pode ser gerada pelo procedimento Abort e não mostra nenhuma mensagem")},
        {QStringLiteral("EAccessViolation"), QStringLiteral("Acesso inválido à memória, geralmente ocorre com objetos não inicializados")},
        {QStringLiteral("EConvertError"), QStringLiteral("Erro de conversão de tipos")},
        {QStringLiteral("EDivByZero"), QStringLiteral("Divisão de inteiro por zero")},
        {QStringLiteral("EInOutError"), QStringLiteral("Erro de Entrada ou Saída reportado pelo sistema operacional")},
        {QStringLiteral("EIntOverflow"), QStringLiteral("Resultado de um cálculo inteiro excedeu o limite")},
        {QStringLiteral("EInvalidCast"), QStringLiteral("TypeCast inválido com o operador as")},
        {QStringLiteral("EInvalidOp"), QStringLiteral("Operação inválida com número de ponto flutuante")},
        {QStringLiteral("EOutOfMemory"), QStringLiteral("Memória insuficiente")},
        {QStringLiteral("EOverflow"), QStringLiteral("Resultado de um cálculo com número real excedeu o limite")},
        {QStringLiteral("ERangeError"), QStringLiteral("Valor excede o limite do tipo inteiro ao qual foi atribuída")},
        {QStringLiteral("EUnderflow"), QStringLiteral("Resultado de um cálculo com número real é menor que a faixa válida")},
        {QStringLiteral("EVariantError"), QStringLiteral("Erro em operação com variant")},
        {QStringLiteral("EZeroDivide"), QStringLiteral("Divisão de real por zero")},
        {QStringLiteral("EDatabaseError"), QStringLiteral("Erro genérico de banco de dados, geralmente não é usado diretamente")},
        {QStringLiteral("EDBEngineError"), QStringLiteral("Erro da BDE, descende de EDatabaseError e traz dados que podem identificar o erro")},
        {QStringLiteral("EIBInterBaseError"), QStringLiteral("Erro genérico de banco de dados, descende de EIBInterBaseError.")},
    };
    for (const auto& [k, v] : t)
        if (k == classe)
            return v;
    return QStringLiteral("Classe desconhecida.");
}

// Rethrows the pointer so that the catch clauses can tell the type. They are tried from top to
// bottom, so the specific standard types must stay above std::exception, which would otherwise
// take them all.
QString ClasseDoErro(std::exception_ptr erro)
{
    // Our kinds map onto the table's names; the data layer's error keeps its
    // own name, which the table does not know.
    try {
        if (erro)
            std::rethrow_exception(erro);
    } catch (const zk::DbError&) {
        return QStringLiteral("zk::DbError");
    } catch (const zk::Error&) {
        return QStringLiteral("Exception");
    } catch (const zk::AbortoSilencioso&) {
        return QStringLiteral("EAbort");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("EOutOfMemory");
    } catch (const std::overflow_error&) {
        return QStringLiteral("EIntOverflow");
    } catch (const std::underflow_error&) {
        return QStringLiteral("EUnderflow");
    } catch (const std::range_error&) {
        return QStringLiteral("ERangeError");
    } catch (const std::out_of_range&) {
        return QStringLiteral("ERangeError");
    } catch (const std::invalid_argument&) {
        return QStringLiteral("EConvertError");
    } catch (const std::bad_cast&) {
        return QStringLiteral("EInvalidCast");
    } catch (const std::ios_base::failure&) {
        return QStringLiteral("EInOutError");
    } catch (const std::exception& e) {
        // name() is the compiler's own spelling of the dynamic type, so other standard exceptions
        // are logged under a raw name and described as an unknown class.
        return QString::fromLatin1(typeid(e).name());
    } catch (...) {
        return QStringLiteral("(desconhecida)");
    }
    // Reached only for a null pointer: nothing was thrown, so the class stays empty.
    return {};
}

// zk::Error comes first because its text is taken from message() as a QString; what() of the
// others is read as bytes in the local encoding. A null pointer gives an empty message.
QString MensagemDoErro(std::exception_ptr erro)
{
    try {
        if (erro)
            std::rethrow_exception(erro);
    } catch (const zk::Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
    return {};
}

QStringList BlocoErro(const DadosErro& d)
{
    // Format 'f' with no decimals writes byte counts in full: 8318418944 stays as it is, where the
    // default format would give 8.31842e+09.
    const auto n = [](double v) { return QString::number(v, 'f', 0); };
    return {
        QStringLiteral("Empresa: ") + d.empresa,
        QStringLiteral("Computador: ") + d.computador,
        QStringLiteral("Usuário Velmorawork: ") + d.usuario,
        QStringLiteral("Usuário Windows: ") + d.usuarioWindows,
        QStringLiteral("Data: ") + d.data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
        QString(),
        QStringLiteral("Versão do Velmorawork: ") + d.versao,
        QStringLiteral("Versão do Windows: ") + d.versaoWindows,
        QStringLiteral("Formulário: ") + d.formulario,
        QStringLiteral("Unit: ") + d.unit,
        QStringLiteral("Controle Ativo: ") + d.controleAtivo,
        QStringLiteral("Classe do Erro: ") + d.classe,
        QStringLiteral("Descrição do Erro: ") + DescricaoClasseErro(d.classe),
        QStringLiteral("Mensagem: ") + d.mensagem,
        QString(),
        hifens(),
        QStringLiteral("Memory free: %1 bytes").arg(n(d.memoria.livre)),
        QStringLiteral("Total PageFile: %1 bytes").arg(n(d.memoria.totalPaginacao)),
        QStringLiteral("Avail PageFile: %1 bytes").arg(n(d.memoria.livrePaginacao)),
        QStringLiteral("Total Virtual: %1 bytes").arg(n(d.memoria.totalVirtual)),
        QStringLiteral("Avail virtual free: %1 bytes").arg(n(d.memoria.livreVirtual)),
        hifens(),
        QString(),
    };
}

// Append mode creates the file when it is missing and keeps earlier blocks. The folder is not
// created here, so a missing one ends in false.
bool GravaBlocoErro(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    zk::os::makePrivate(arquivo); // the log holds the user's data: theirs only
    // The system's code page: UTF-8 here, what a text editor of the desk reads.
    QStringEncoder enc(QStringConverter::System);
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += QByteArray(enc.encode(l)) + "\r\n";
    // The block goes out in one write whose length is checked. That write may only fill the
    // buffer, so flush() is part of the result: a full disk can show up there first.
    return f.write(bytes) == bytes.size() && f.flush();
}

// Prefers the session's document folder and falls back to the user folder when there is no data
// module or the folder is still empty. The path is worked out at each call, so it can change once
// the session is filled.
QString ArquivoErros()
{
    QString pasta;
    if (TDMBase* dm = TDMBase::instancia())
        pasta = dm->sessao().DirMeusDocumentosVelmorawork;
    if (pasta.isEmpty())
        pasta = zk::os::userFolder();
    return QDir(pasta).filePath(QStringLiteral("ErrosVelmora.txt"));
}

// Works in nested try blocks: the inner ones deal with steps that may fail without losing the
// report, the outer one catches whatever is left. A null `erro` is still reported, with an empty
// class and message.
void ManipulaExcecoes(QObject* origem, std::exception_ptr erro)
{
    try {
        try {
            if (erro)
                std::rethrow_exception(erro);
        } catch (const zk::AbortoSilencioso&) {
            return;
        } catch (...) {
        }
        // Runs in its own try, so an exception from the wait notice cannot keep the error from
        // being logged.
        try {
            Geral::Aguarde(QString());
        } catch (...) {
        }
        DadosErro d;
        TDMBase* dm = TDMBase::instancia();
        // An error can come before the data module exists; company and user then stay empty in the
        // block.
        if (dm) {
            d.empresa = dm->sessao().RazaoSocialEmpresa;
            d.usuario = dm->sessao().IdUsuarioNome;
        }
        d.computador = zk::os::localAddress();
        d.usuarioWindows = zk::os::userName();
        d.data = QDateTime::currentDateTime();
        d.versao = zk::os::programVersion();
        d.versaoWindows = zk::os::osVersion();
        // Active window and focus are read before the error window opens, because afterwards they
        // would point at that window.
        if (QWidget* w = QApplication::activeWindow())
            d.formulario = w->objectName();
        if (QWidget* w = QApplication::focusWidget())
            d.controleAtivo = w->objectName();
        if (origem)
            d.unit = QString::fromLatin1(origem->metaObject()->className());
        d.classe = ClasseDoErro(erro);
        d.mensagem = MensagemDoErro(erro);
        d.memoria = LeMemoriaStatus();
        const QStringList bloco = BlocoErro(d);
        // Logged before the window is shown: exec() blocks until the user closes it, and the entry
        // should already be in the file by then.
        GravaBlocoErro(ArquivoErros(), bloco);

        QStringList det;
        det << QStringLiteral("A aplicação gerou erro:");
        det << bloco;
        det << QStringLiteral("Consulte o administrador do sistema ou o Suporte Técnico da ");
        det << Instalacao::valor(QStringLiteral("SuporteNomeTelefone"), QStringLiteral("Suporte Zorvik"));
        det << QStringLiteral("e-mail: ") + Instalacao::EmailSuporte() + QStringLiteral(".");
        det << QStringLiteral("OBS.: Foi gerado um arquivo contendo o(s) erro(s) do VELMORAWORK,");
        det << QStringLiteral("localizado em \"%1\",").arg(QDir::toNativeSeparators(ArquivoErros()));
        det << QStringLiteral("que poderá ser utilizado para consulta.");
        det << QString();
        Erro_Velmora(QStringLiteral("Erro gerado pelo Velmorawork"), QStringLiteral("Mensagem: ") + d.mensagem,
                     det.join(u'\n'));
    } catch (...) {
        // The handler is the last stop: nothing may escape it.
    }
}

// Returns the presenter that was in place so the caller can put it back. Installing an empty
// function brings the window back.
ApresentadorErro instalaApresentadorErro(ApresentadorErro a)
{
    ApresentadorErro anterior = std::move(apresentador());
    apresentador() = std::move(a);
    return anterior;
}

// An installed presenter replaces the window completely, so nothing modal opens. Both paths return
// false.
bool Erro_Velmora(const QString& titulo, const QString& mensagem, const QString& detalhes)
{
    if (apresentador()) {
        apresentador()(titulo, mensagem, detalhes);
        return false;
    }
    TfrmErros_Velmora frm(Dialogos::janelaDaMensagem(), detalhes);
    frm.mMensagemPrincipal->setPlainText(QStringLiteral("\n") + mensagem);
    frm.exec();
    return false;
}

} // namespace Geral

// Builds the widgets and names them before CriaFundo runs, because that call picks each child's
// colours from its object name, kind and tag. The detail text is only stored here; showEvent puts
// it on screen.
TfrmErros_Velmora::TfrmErros_Velmora(QWidget* owner, const QString& detalhes) : QDialog(owner), Parametro2(detalhes)
{
    setObjectName(QStringLiteral("frmErros_Velmora"));
    setWindowTitle(QStringLiteral("Erro gerado pelo Velmorawork"));
    auto* lay = new QVBoxLayout(this);
    mMensagemPrincipal = new QTextEdit(this);
    mMensagemPrincipal->setObjectName(QStringLiteral("mMensagemPrincipal"));
    mMensagemPrincipal->setReadOnly(true);
    mMensagemPrincipal->setFixedHeight(70);
    mAlerta = new QTextEdit(this);
    mAlerta->setObjectName(QStringLiteral("mAlerta"));
    mAlerta->setReadOnly(true);
    lay->addWidget(mMensagemPrincipal);
    lay->addWidget(mAlerta, 1);
    auto* rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("pRodape"));
    rodape->setProperty("tag", 2);
    auto* lr = new QHBoxLayout(rodape);
    auto* ler = new QPushButton(QStringLiteral("&Ler arquivo de erros"), rodape);
    ler->setObjectName(QStringLiteral("bbLerArquivo"));
    auto* sair = new QPushButton(QStringLiteral("&Sair"), rodape);
    sair->setObjectName(QStringLiteral("bbSair"));
    auto* fecha = new QPushButton(QStringLiteral("X"), rodape);
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    lr->addWidget(ler);
    lr->addStretch();
    lr->addWidget(sair);
    lr->addWidget(fecha);
    lay->addWidget(rodape);
    resize(700, 520);
    // The path is asked for at the click, so the button follows the folder ArquivoErros gives at
    // that moment.
    connect(ler, &QPushButton::clicked, this, [] { zk::os::openFile(Geral::ArquivoErros()); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // Must stay last: it walks the children, sets the margins of the finished layout and adds 30
    // to the height set above, 520 becoming 550.
    Geral::CriaFundo(this);
}

// Sets the two text colours on the widgets themselves, since a widget's own sheet wins over the
// one CriaFundo put on the form. Parametro2 is copied at each show, so a change made to it before
// showing still takes effect.
void TfrmErros_Velmora::showEvent(QShowEvent* e)
{
    mMensagemPrincipal->setStyleSheet(QStringLiteral("background-color: white; color: red; font-weight: bold;"));
    mAlerta->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    mAlerta->setPlainText(Parametro2);
    QDialog::showEvent(e);
}
