/*
 * Brings a database up to the script number the program requires by running the numbered SQL files
 * its SCRIPTS table does not record yet. Verifica_Scripts compares that table with the script
 * folder and builds an ordered list; the list then goes to Atualiza_Sistema, which runs the files
 * and checks that each one ended up recorded. SCRIPTS is the memory between starts, so
 * garanteTabelaScripts has to run before the methods that read it. The log, the error mark and the
 * failure kind are members, reset when a run starts and used to word its outcome.
 */
#include "core/DMUpdate.h"

#include "core/Instalacao.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/dbadmin/ScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>
#include <map>

using zk::data::Sql::exec;
using zk::data::Sql::value;

TDMUpdate::TDMUpdate(zk::data::Connection& connection) : m_conn(connection) {}

// ARQUIVO is the primary key, so a file can be recorded only once, and its name has to fit in 30
// characters.
QString TDMUpdate::ddlTabelaScripts()
{
    return QStringLiteral("CREATE TABLE SCRIPTS (ARQUIVO VARCHAR(30) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(80), "
                          "DATA_VERSAO VARCHAR(10), VERSAO VARCHAR(10), DATA_HORA TIMESTAMP, NR_SCRIPT SMALLINT)");
}

void TDMUpdate::garanteTabelaScripts()
{
    // Firebird stores unquoted names in upper case, hence the upper-case literal. An existing
    // table ends the method here, which makes it harmless to call again.
    const QVariant n = value(m_conn, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SCRIPTS'"));
    if (n.toInt() > 0)
        return;
    zk::data::Transaction t(m_conn);
    exec(m_conn, ddlTabelaScripts());
    t.commit();
}

namespace {
// Number of a script file name: characters 6 to 9 ("ZK99_0123.SQL" -> 123);
// -1 when they are not a number.
int numeroArquivo(const QString& nome)
{
    bool ok = false;
    const int n = nome.mid(5, 4).toInt(&ok);
    return ok ? n : -1;
}
} // namespace

// Returns true when the database is behind scriptVersao, even if no file was found: the list is
// then empty and Atualiza_Sistema refuses it with the missing-files message. When it returns
// false, lista is left as the caller passed it.
bool TDMUpdate::Verifica_Scripts(const QString& scriptVersao, const QString& pastaScripts, QStringList* lista)
{
    const QString versao = scriptVersao.trimmed().toUpper();
    const QString prefixo = versao.left(5);
    // A version name with no number gives -1, which the zero that ultimo starts from already
    // satisfies, so the answer is false.
    const int requerido = numeroArquivo(versao);

    // Highest recorded number among the rows of this prefix; the number is
    // the text between the prefix and the extension.
    int ultimo = 0;
    // STARTING WITH takes the prefix literally, whereas LIKE would treat an underscore in it as a
    // wildcard.
    const auto rows = zk::data::Sql::rows(m_conn,
        QStringLiteral("SELECT ARQUIVO FROM SCRIPTS WHERE UPPER(ARQUIVO) STARTING WITH :P"),
        { { QStringLiteral("P"), prefixo } });
    for (const QSqlRecord& r : rows) {
        const QString arq = r.value(0).toString().trimmed();
        bool ok = false;
        // Nine is the five-character prefix plus the four of the extension: "ZK99_0123.SQL" has 13
        // characters, so 4 are taken, "0123", giving 123. A name with something other than digits
        // there is ignored.
        const int n = arq.mid(5, arq.size() - 9).toInt(&ok);
        if (ok && n > ultimo)
            ultimo = n;
    }
    if (ultimo >= requerido)
        return false;

    // The map puts the files in numeric order, the order they must run in.
    std::map<int, QString> itens;
    const QDir dir(pastaScripts);
    const QStringList files = dir.entryList({prefixo + QStringLiteral("*.sql")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        const QString nome = f.trimmed().toUpper();
        if (!nome.endsWith(QStringLiteral(".SQL")))
            continue;
        const int n = numeroArquivo(nome);
        // Keeps only the gap between the database and the program: with 120 recorded and 123
        // required, 121, 122 and 123 pass, while a file numbered 124 stays out. If two names share
        // a number, emplace keeps the first in name order. The item is the four-digit number
        // followed by the name, as in "0121ZK99_0121.SQL", and Atualiza_Sistema relies on that
        // width to cut it off.
        if (n > 0 && n > ultimo && n <= requerido)
            itens.emplace(n, QStringLiteral("%1%2").arg(n, 4, 10, QLatin1Char('0')).arg(nome));
    }
    if (lista) {
        lista->clear();
        for (const auto& [n, item] : itens)
            lista->append(item);
    }
    return true;
}

// Names come back in upper case and trimmed, so look-ups in the set must use upper case too.
QSet<QString> TDMUpdate::scriptsRegistrados()
{
    QSet<QString> r;
    for (const QSqlRecord& l : zk::data::Sql::rows(m_conn, QStringLiteral("SELECT UPPER(ARQUIVO) FROM SCRIPTS")))
        r.insert(l.value(0).toString().trimmed());
    return r;
}

bool TDMUpdate::scriptRegistrado(const QString& arquivo)
{
    return value(m_conn, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE UPPER(ARQUIVO) = :A"),
                 {{QStringLiteral("A"), arquivo.toUpper()}})
               .toInt()
           > 0;
}

// Makes NR_SCRIPT the zero-based position of each row as read. With 0, null, 2 stored, only the
// second row is written, as 1.
void TDMUpdate::renumeraScripts()
{
    const QString leitura = QStringLiteral("SELECT ARQUIVO, NR_SCRIPT FROM SCRIPTS");
    // The null test matters for the first row: a null converts to 0 and would otherwise pass as
    // already numbered.
    const auto numerada = [](const QSqlRecord& r, int nr) { return !r.value(1).isNull() && r.value(1).toInt() == nr; };
    // Almost every start finds the numbers right: one read, no transaction.
    // Only a wrong number opens the transaction, which reads the rows again.
    {
        const auto rows = zk::data::Sql::rows(m_conn, leitura);
        int nr = 0;
        if (std::all_of(rows.begin(), rows.end(), [&](const QSqlRecord& r) { return numerada(r, nr++); }))
            return;
    }
    zk::data::Transaction t(m_conn);
    const auto rows = zk::data::Sql::rows(m_conn, leitura);
    bool mudou = false;
    int nr = 0;
    for (const QSqlRecord& r : rows) {
        if (!numerada(r, nr)) {
            exec(m_conn, QStringLiteral("UPDATE SCRIPTS SET NR_SCRIPT = :N WHERE ARQUIVO = :A"),
                 {{QStringLiteral("N"), nr}, {QStringLiteral("A"), r.value(0)}});
            mudou = true;
        }
        ++nr;
    }
    // Nothing to write: the scope ends without a commit.
    if (mudou)
        t.commit();
}

QString TDMUpdate::textoVerificacao()
{
    return QStringLiteral(
        "A atualização não pôde gravar: o banco de dados está travado ou danificado, embora nenhuma outra estação "
        "esteja conectada. Isso acontece quando o sistema foi interrompido no meio de uma gravação (queda de energia, "
        "encerramento forçado).\n\n"
        "Feche o sistema e faça a verificação do banco de dados (gfix, ou cópia de segurança e restauração com gbak) "
        "antes de abri-lo novamente.");
}

// Recusado means no script was run; Falha means the run stopped at a problem, and the scripts
// before it are not undone here. The lista items must have the form Verifica_Scripts gives them.
TDMUpdate::Resultado TDMUpdate::Atualiza_Sistema(const QStringList& lista, const QString& pastaScripts,
                                                 const QString& pastaPrograma, const Interface& ui)
{
    m_log.clear();
    m_erroScript = 0;
    m_tipoFalha = zk::DbError::Kind::Other;
    const QString titulo = QStringLiteral("ATUALIZAÇÃO DO SISTEMA");
    if (lista.isEmpty()) {
        if (ui.maisDeUm)
            ui.maisDeUm(titulo, QStringLiteral("A versão do VelmoraWork exige uma atualização do sistema.\n\n"
                                               "Porém, OS ARQUIVOS NECESSÁRIOS NÃO FORAM ENCONTRADOS.\n\n"
                                               "Por favor, entre em contato com o suporte tecnico."));
        return Resultado::Recusado;
    }
    if (zk::dbadmin::otherAttachments(m_conn) > 0) {
        if (ui.maisDeUm)
            ui.maisDeUm(titulo, QStringLiteral("Algum outro usuário está com o VELMORAWORK aberto.\n\n"
                                               "Somente este computador deverá estar executando o sistema.\n\n"
                                               "Feche o VELMORAWORK nos outros computadores e tente novamente."));
        return Resultado::Recusado;
    }

    bool falhou = false;
    const int total = lista.size();
    // What is recorded before the run: only this program applies scripts
    // now (no other attachment), so each file's row is read again only
    // after the file has run.
    const QSet<QString> antes = scriptsRegistrados();
    // The window is closed whatever ends the run.
    struct FechaEspera {
        const Interface& ui;
        // Lets the window close just once: the explicit call below comes before the messages and
        // the destructor then does nothing, while an exception leaves the closing to the
        // destructor.
        bool fechada = false;
        void operator()()
        {
            if (!fechada && ui.aguarde)
                ui.aguarde(QString());
            fechada = true;
        }
        ~FechaEspera() { (*this)(); }
    } fecha { ui };
    for (int i = 0; i < total && !falhou; ++i) {
        const QString nome = lista[i].mid(4);
        // One window for the whole run: closing it after every file would
        // make it flicker and leave nothing to read between files.
        if (ui.aguarde)
            ui.aguarde(QStringLiteral("Atualizando o sistema...%1 de %2\nAplicando o script %3")
                           .arg(i + 1)
                           .arg(total)
                           .arg(nome));
        m_log << QStringLiteral("Rodando o script: ") + nome;
        // A file already recorded is not run again, but it still counts in the progress.
        if (antes.contains(nome.toUpper())) {
            if (ui.progresso)
                ui.progresso((i + 1) * 100 / total);
            continue;
        }
        QFile f(QDir(pastaScripts).filePath(nome));
        // The list holds upper-case names, so on a case-sensitive file system a lower-case file is
        // found only by this second try.
        if (!f.exists())
            f.setFileName(QDir(pastaScripts).filePath(nome.toLower()));
        if (!f.open(QIODevice::ReadOnly)) {
            m_log << QString() << QStringLiteral("*** Erro na linha: 0 ***")
                  << QStringLiteral("FAILED - arquivo não pôde ser lido: ") + f.fileName() << QString();
            m_erroScript = 1;
            falhou = true;
            break;
        }
        const QString texto = QString::fromUtf8(f.readAll());
        bool ok = false;
        // Up to three attempts, each passing the whole text from its beginning.
        for (int tentativa = 0; tentativa < 3 && !ok; ++tentativa) {
            m_erroScript = 0;
            const zk::dbadmin::ScriptResult r = zk::dbadmin::ScriptRunner::run(m_conn, texto);
            if (r.ok) {
                ok = true;
                // Forgets the kind left by a failed earlier attempt, so a lock overcome on a retry
                // does not bring up the database verification message later.
                m_tipoFalha = zk::DbError::Kind::Other;
            } else {
                ++m_erroScript;
                m_tipoFalha = r.kind;
                m_log << QString() << QStringLiteral("*** Erro na linha: %1 ***").arg(r.line) << r.error << QString();
            }
        }
        if (ui.progresso)
            ui.progresso((i + 1) * 100 / total);
        // Running without error is not enough. The runner receives only the text, not the file
        // name, and this loop never inserts the row, so the script itself has to record its file
        // in SCRIPTS.
        if (!ok || !scriptRegistrado(nome))
            falhou = true;
    }
    fecha(); // before any message of the outcome

    // Every listed file must be recorded now.
    if (!falhou) {
        // Reads the table once more for the whole list, which also catches a row that a later
        // script removed.
        const QSet<QString> gravados = scriptsRegistrados();
        for (const QString& item : lista)
            if (!gravados.contains(item.mid(4).toUpper())) {
                m_log << QStringLiteral("Script não registrado em SCRIPTS: ") + item.mid(4);
                falhou = true;
                break;
            }
    }

    // Reached after success and failure alike, but not after a refusal.
    QSettings cfg(QDir(pastaPrograma).filePath(QStringLiteral("CONFIG.INI")), QSettings::IniFormat);
    cfg.setValue(QStringLiteral("DATABASE/PATHSCRIPT"), pastaScripts);
    cfg.sync();

    if (falhou) {
        // QSaveFile replaces the previous log only on commit. If the file cannot be opened, the
        // messages below still appear.
        QSaveFile log(QDir(pastaScripts).filePath(QStringLiteral("Erros.log")));
        if (log.open(QIODevice::WriteOnly)) {
            log.write(m_log.join(QStringLiteral("\r\n")).toUtf8());
            log.commit();
        }
        // Only a lock or damage calls for checking the database, so this advice comes first and
        // the general failure message follows it.
        if (ui.boxAviso && (m_tipoFalha == zk::DbError::Kind::LockTimeout || m_tipoFalha == zk::DbError::Kind::Damaged))
            ui.boxAviso(textoVerificacao(), true);
        if (ui.boxAviso)
            ui.boxAviso(QStringLiteral("Houve erro na atualização!!\nO arquivo: ") + QDir::toNativeSeparators(pastaScripts)
                            + QStringLiteral("ERROS.LOG está sendo gravado.") + QStringLiteral("\n")
                            + QStringLiteral("Favor enviar email para: ") + Instalacao::EmailSuporte()
                            + QStringLiteral(" e anexar o arquivo acima.") + QStringLiteral("\n")
                            + QStringLiteral("Assim que o email for recebido entraremos em contato com a solução do problema."),
                        true);
        return Resultado::Falha;
    }
    if (ui.boxAviso)
        ui.boxAviso(QStringLiteral("Atualização concluída com sucesso."), false);
    return Resultado::Sucesso;
}
