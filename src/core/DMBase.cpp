/*
 * Takes a start from the connection settings to a working session on the main database. `conecta`
 * opens the database, and where it is missing or incomplete returns a question instead of asking
 * it; the caller calls again with the answer. A database made on the way is finished by
 * `concluiCriacao`, and `abreEmpresa` then loads the operator's stored selection. Methods that
 * change the session work on a copy and put it back through `defineSessao`, while the parameter
 * rows are cached for one company and operator at a time.
 */
#include "core/DMBase.h"

#include "core/ClienteSelecionado.h"
#include "core/CriacaoBanco.h"
#include "core/GeralDocumentos.h"
#include "core/Instalacao.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/os/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTime>

using zk::data::DataSet;

namespace {
// A QPointer turns null when the module is destroyed, so `instancia` gives null then and not a
// dangling address.
QPointer<TDMBase> g_instancia;

// A failed connection goes to the per-user error log as well, where the
// clinic's IT person finds it after the message is gone (no password in it).
void registraFalhaConexao(const QString& pastaUsuario, const QString& texto)
{
    const QString arquivo = QDir(pastaUsuario).filePath(QStringLiteral("ErrosVelmora.txt"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // the message is still shown
    // Done after opening, because the append mode creates a missing file.
    zk::os::makePrivate(arquivo);
    QStringEncoder enc(QStringConverter::System); // the error handler's code page: one log, one encoding
    QString bloco = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QLatin1Char('\n')
        + texto + QStringLiteral("\n\n");
    // The whole block is converted at once, so the text must arrive with plain line feeds: a CR LF
    // in it would get a second CR.
    bloco.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    f.write(enc.encode(bloco));
}

// The per-user folder and its sub-folders hold health data and settings:
// made (and, from older runs, tightened) for their user only. Temporary
// files go to the private temporary folder, never to the shared one.
void preparaPastasDoUsuario(const QString& usuario, Sessao& s)
{
    zk::os::createPrivateFolder(usuario);
    // eSocial stands before its two sub-folders, so the parent exists when they are made.
    for (const char* sub : {"Emails", "Importacao", "NovaVersao", "eSocial", "eSocial/XML", "eSocial/RETORNO"})
        zk::os::createPrivateFolder(QDir(usuario).filePath(QString::fromLatin1(sub)));
    zk::os::tightenPrivateFolder(usuario);
    s.DiretorioESocial = QDir(usuario).filePath(QStringLiteral("eSocial"));
    s.DiretorioTemp = zk::os::privateTempFolder();
    if (s.DiretorioTemp.isEmpty()) {
        // No private folder under the system's: one inside the per-user folder.
        const QString temp = QDir(usuario).filePath(QStringLiteral("Temp"));
        // If this fails too, DiretorioTemp stays empty. The path is stored with its closing slash.
        if (zk::os::createPrivateFolder(temp))
            s.DiretorioTemp = temp + QLatin1Char('/');
    }
}
} // namespace

TDMBase::TDMBase(const Opcoes& opcoes, QObject* parent)
    : QObject(parent)
    , m_opcoes(opcoes)
    , m_conn(QStringLiteral("dbTolvane"))
    , m_sessao(m_conn, Variantes::instalacao())
{
    setObjectName(QStringLiteral("DMBase"));
    criaDataSets();
    // Gets no QObject parent, as the unique_ptr owns it. It is made before the connection opens,
    // which works because its constructor only keeps the reference.
    m_cliente = std::make_unique<ClienteSelecionado>(m_conn);
    g_instancia = this;
}

// If m_criacaoLocal is still set, the creation did not end: its temporary file stays on disk and
// the lock is released, which lets a later start clear it with `removeSobra`.
TDMBase::~TDMBase()
{
    m_conn.close();
    m_criacaoLocal.reset(); // after the engine let go of its file
}

TDMBase* TDMBase::instancia()
{
    return g_instancia.data();
}

// The parameter cache needs no reset when the company or operator changes here: `parametros`
// compares its key with the session's ids.
void TDMBase::defineSessao(const Sessao& s)
{
    m_sessao = s;
}

void TDMBase::garanteEmpresa()
{
    // Only an id of 0 is replaced, by the company qClinica is preset to; a chosen company stays.
    if (m_sessao.IdEmpresaSel == 0)
        m_sessao.IdEmpresaSel = 1;
}

void TDMBase::releParametros()
{
    recarregaParametros(); // the coordinator may have changed
    // Without a parameter row no professional comes back, and IdMedicoSel keeps its value.
    if (const std::optional<int> medico = m_cliente->recarrega(m_sessao)) {
        IdMedicoSel = *medico;
        m_cliente->recarrega();
    }
}

void TDMBase::ajustaChaveUsuario()
{
    Sessao s = m_sessao;
    try {
        Geral::AjustaBaseSenhaUsuario(s);
    } catch (...) {
        // The copy is stored on failure as well, so changes made to it before the exception are
        // not lost.
        defineSessao(s);
        throw;
    }
    defineSessao(s);
}

void TDMBase::aplicaDireitos()
{
    Sessao s = m_sessao;
    Geral::AplicaDireitos(s);
    defineSessao(s);
    // VerifAcessos duplicates a flag of the session's rights, so it has to be refreshed together
    // with them.
    VerifAcessos = s.Direitos.VerifAcessos;
}

void TDMBase::carregaAmbienteeSocial()
{
    // Read from the database and not from the cache, so a value changed meanwhile is seen.
    const int amb = ParametrosGerais::le(m_conn).ES1_TIPO_AMBIENTE();
    // Only 1 selects production; 0, 2 or any other value falls to the test environment.
    Tipo_Ambiente_eSocial = amb == 1 ? 1 : 2;
    Tipo_Ambiente_eSocial_Desc
        = amb == 1 ? QStringLiteral("PRODUÇÃO (Oficial)") : QStringLiteral("PRODUÇÃO RESTRITA (Teste)");
}

QString TDMBase::bancoPadrao() const
{
    return QDir(m_opcoes.pastaPrograma).filePath(QStringLiteral("DADOS/TOLVANE.FDB"));
}

void TDMBase::criaDataSets()
{
    auto cria = [this](const char* nome, const QString& sql) {
        // The module is the parent and frees the data sets.
        auto* ds = new DataSet(m_conn, this);
        ds->setObjectName(QString::fromLatin1(nome));
        ds->setSql(sql);
        return ds;
    };
    qScripts = cria("qScripts", QStringLiteral("select * FROM SCRIPTS"));
    qScripts->setTable(QStringLiteral("SCRIPTS"), {QStringLiteral("ARQUIVO")});

    // The condition is meant to match no company: opening the set yields its fields without
    // loading the table.
    qEmpresa = cria("qEmpresa", QStringLiteral("SELECT * FROM EMPRESA WHERE ID_EMPRESA <= 0"));
    qEmpresa->setTable(QStringLiteral("EMPRESA"), {QStringLiteral("ID_EMPRESA")});
    qEmpresa->setGenerator(QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"));
    qEmpresa->setNewRowDefaults([this](DataSet& ds) { valoresPadraoEmpresa(ds); });

    qClinica = cria("qClinica", QStringLiteral("SELECT * FROM CLINICA WHERE ID_EMPRESA = :ID_EMPRESA"));
    // A preset value, so the set can be opened before a company is chosen.
    qClinica->setParam(QStringLiteral("ID_EMPRESA"), 1);
    qClinica->setTable(QStringLiteral("CLINICA"), {QStringLiteral("ID_EMPRESA")});
    qClinica->setGenerator(QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"));
    qClinica->setNewRowDefaults([this](DataSet& ds) { valoresPadraoEmpresa(ds); });

    qGeneratoresMigrados = cria("qGeneratoresMigrados", QStringLiteral("SELECT * FROM GENERATORES_MIGRADOS"));
    qGeneratoresMigrados->setTable(QStringLiteral("GENERATORES_MIGRADOS"), {QStringLiteral("ID_CODIGO")});
}

QList<DataSet*> TDMBase::dataSets() const
{
    return { qScripts, qEmpresa, qClinica, qGeneratoresMigrados };
}

// Reads again only when the company or operator differs from the cached key: after (1, 7), a
// session with (2, 7) triggers a new reading. The returned reference must not be kept across a
// reload.
const ParametrosAtuais& TDMBase::parametros()
{
    const QPair<int, int> chave(m_sessao.IdEmpresaSel, m_sessao.IdUsuarioSel);
    if (!m_parametros || m_chaveParametros != chave) {
        // If the reading throws, neither the cache nor its key has been changed yet.
        m_parametros = std::make_shared<ParametrosAtuais>(ParametrosAtuais::le(m_conn, chave.first, chave.second));
        m_chaveParametros = chave;
    }
    return *m_parametros;
}

const ParametrosGerais& TDMBase::parametrosGerais()
{
    // The key is not compared: ParametrosGerais::le takes no company or operator, so the general
    // values of any cached pair serve.
    return m_parametros ? m_parametros->gerais : parametros().gerais;
}

void TDMBase::recarregaParametros()
{
    m_parametros.reset();
}

void TDMBase::valoresPadraoEmpresa(DataSet& ds)
{
    // Default city and state come from the operator's parameter row.
    const ParametrosUsuario& p = parametros().usuario;
    // A city code of 0 means no default and is stored as null.
    const QVariant cidade = p.CIDADE_PADRAO() ? QVariant(p.CIDADE_PADRAO()) : QVariant();
    const QVariant estado = p.ESTADO_PADRAO().isNull() ? QVariant() : QVariant(p.ESTADO_PADRAO());
    // The same routine serves EMPRESA and CLINICA, so each column is set only where the opened set
    // has it.
    if (ds.hasField(QStringLiteral("CIDADE")))
        ds.setValue(QStringLiteral("CIDADE"), cidade);
    if (ds.hasField(QStringLiteral("ESTADO")))
        ds.setValue(QStringLiteral("ESTADO"), estado);
    if (ds.hasField(QStringLiteral("HOME_PAGE")))
        ds.setValue(QStringLiteral("HOME_PAGE"), QStringLiteral("http://"));
}

// One call has three outcomes: Nenhuma with the database open, another Pergunta with its text to
// show, or a zk::Error turned into the failure text. After a question the caller passes the answer
// in Respostas.
TDMBase::Conexao TDMBase::conecta(const ConfigBD& cfg, const Respostas& respostas)
{
    Conexao r;
    try {
        r.pergunta = abreConexao(cfg, respostas);
        r.ok = r.pergunta == Pergunta::Nenhuma;
        if (!r.ok)
            r.texto = textoPergunta(r.pergunta, cfg);
    } catch (const zk::Error& e) {
        r.texto = textoFalhaConexao(cfg, e);
    }
    return r;
}

bool TDMBase::conectado(const ConfigBD& cfg)
{
    // An open question, such as a missing database, counts as not connected.
    return conecta(cfg).ok;
}

QString TDMBase::textoPergunta(Pergunta pergunta, const ConfigBD& cfg) const
{
    const QString nome = nomeMostrado(cfg, parametrosDe(cfg));
    if (pergunta == Pergunta::CriarBanco)
        return QStringLiteral("O banco de dados\n%1\nnão existe.\n\nDeseja criar um banco de dados novo?").arg(nome);
    return QStringLiteral("O banco de dados\n%1\nestá incompleto: a sua criação foi interrompida.\n\n"
                          "Deseja criá-lo novamente?")
        .arg(nome);
}

zk::data::ConnectionParams TDMBase::parametrosDe(const ConfigBD& cfg)
{
    zk::data::ConnectionParams p = cfg.conexao();
    p.user = Instalacao::UsuarioBanco();
    p.password = Instalacao::SenhaBancoPrincipal();
    return p;
}

// Unlike `parametrosDe`, this also leaves the password in PWSenha.
zk::data::ConnectionParams TDMBase::parametrosConexao(const ConfigBD& cfg)
{
    const zk::data::ConnectionParams p = parametrosDe(cfg);
    PWSenha = p.password;
    return p;
}

// criarBanco has three states: empty means not asked yet, and the question is returned; true
// creates the database; false goes on to the normal opening, whose error then reports the missing
// database.
TDMBase::Pergunta TDMBase::abreConexao(const ConfigBD& cfg, const Respostas& respostas)
{
    const zk::data::ConnectionParams p = parametrosConexao(cfg);
    zk::data::firebird::setLockTimeout(Instalacao::TempoEsperaBloqueio());
    // A local file is looked for first; a server's database only the server
    // can look for, so its absence comes as the opening's error.
    if (!cfg.remoto() && !p.database.isEmpty() && !QFileInfo::exists(p.database)) {
        m_conn.close(); // drops an opening begun while the file was there
        if (!respostas.criarBanco)
            return Pergunta::CriarBanco;
        // `criaBanco` returns false when the file has appeared since the check above; the opening
        // below then takes that file.
        if (*respostas.criarBanco && criaBanco(cfg, p))
            return Pergunta::Nenhuma;
        // declined: the opening reports the missing file
    }
    try {
        m_conn.open(p);
    } catch (const zk::DbError& e) {
        // An empty optional is not equal to false, so the last test holds only after an explicit
        // refusal and an unanswered question passes on.
        if (!cfg.remoto() || e.kind() != zk::DbError::Kind::DatabaseMissing || respostas.criarBanco == false)
            throw;
        if (!respostas.criarBanco)
            return Pergunta::CriarBanco;
        criaBanco(cfg, p);
        // Returns before the completeness check, which would take the new database, still marked
        // and without tables, for an interrupted one.
        return Pergunta::Nenhuma;
    }
    if (CriacaoBanco::incompleto(m_conn))
        return recriaIncompleto(cfg, p, respostas.recriarIncompleto);
    return Pergunta::Nenhuma;
}

void TDMBase::iniciaConexao()
{
    iniciaConexao(conexaoAntecipada(m_opcoes));
}

// Works out whether an opening can begin before `conecta` is called. Unreadable settings or a
// missing local file give nothing, because those cases need the settings screen or a question
// first.
std::optional<zk::data::ConnectionParams> TDMBase::conexaoAntecipada(const Opcoes& opcoes)
{
    ConfigBD::Leitura leitura;
    const ConfigBD cfg = ConfigBD::le(arquivoConfigBD(opcoes.pastaUsuario, opcoes.argumento), &leitura);
    if (leitura != ConfigBD::Leitura::Lido)
        return std::nullopt;
    zk::data::ConnectionParams p = parametrosDe(cfg);
    if (!cfg.remoto() && (p.database.isEmpty() || !QFileInfo::exists(p.database)))
        return std::nullopt;
    return p;
}

void TDMBase::iniciaConexao(const std::optional<zk::data::ConnectionParams>& conexao)
{
    if (!conexao)
        return;
    // Set before the opening begins, as in `abreConexao`, since this opening may be the one
    // `conecta` ends up using.
    zk::data::firebird::setLockTimeout(Instalacao::TempoEsperaBloqueio());
    m_conn.openAhead(*conexao);
}

QString TDMBase::nomeMostrado(const ConfigBD& cfg, const zk::data::ConnectionParams& p) const
{
    return cfg.remoto() ? cfg.nomeBanco() : QDir::toNativeSeparators(p.database);
}

// Leaves m_conn open on the new, still empty database and returns true; false means that a local
// file already stood there and nothing was made. The scripts run afterwards, and `concluiCriacao`
// must follow the last one.
bool TDMBase::criaBanco(const ConfigBD& cfg, const zk::data::ConnectionParams& p)
{
    if (cfg.remoto()) {
        // On a server the server's account creates the file, in a folder it
        // may write (the setup section of the README), and the program cannot
        // rename it there: the mark tells a later start that it is incomplete.
        zk::dbadmin::createDatabase(p);
        m_conn.open(p);
        CriacaoBanco::marca(m_conn);
    } else {
        QDir().mkpath(QFileInfo(p.database).absolutePath());
        auto criacao = std::make_unique<CriacaoBanco::Local>(p.database);
        if (!criacao->trava())
            throw zk::Error(QStringLiteral("O banco de dados %1 está sendo criado por outra cópia do sistema neste "
                                           "momento.\n\nAguarde o fim da criação e abra o sistema novamente.")
                                .arg(QDir::toNativeSeparators(p.database)));
        // Checked again under the lock: another start may have finished the file between the
        // caller's check and this point. Returning also releases the lock.
        if (QFileInfo::exists(p.database))
            return false;
        // Only valid with the lock held, since otherwise the temporary file could belong to a
        // creation still running.
        criacao->removeSobra();
        zk::data::ConnectionParams temporario = p;
        temporario.database = criacao->temporario();
        zk::dbadmin::createDatabase(temporario);
        m_conn.open(temporario);
        // Moving the object into the member keeps the lock beyond this method, until the creation
        // is concluded or the module is destroyed.
        m_criacaoLocal = std::move(criacao);
    }
    // Keeps the final path, which `concluiCriacao` needs because m_conn is attached to the
    // temporary one.
    m_bancoFinal = p;
    m_bancoNovo = true;
    return true;
}

// Entered with m_conn open on the incomplete database. Nothing is dropped unless no other
// attachment exists and the user has agreed.
TDMBase::Pergunta TDMBase::recriaIncompleto(
    const ConfigBD& cfg, const zk::data::ConnectionParams& p, std::optional<bool> aceito)
{
    const QString nome = nomeMostrado(cfg, p);
    // Another desk attached to it is most likely the one creating it now.
    if (zk::dbadmin::otherAttachments(m_conn) > 0) {
        m_conn.close();
        throw zk::Error(QStringLiteral("O banco de dados está sendo criado por outra estação neste momento.\n\n"
                                       "Aguarde o fim da criação e abra o sistema novamente."),
            nome);
    }
    if (!aceito) {
        // Closed while the user decides, so that this attachment does not look to another station
        // like a creation in progress.
        m_conn.close();
        return Pergunta::RecriarIncompleto;
    }
    if (!*aceito) {
        m_conn.close();
        throw zk::Error(QStringLiteral("O banco de dados está incompleto: a sua criação foi interrompida."), nome);
    }
    // The module's own attachment has to go before the database can be dropped.
    m_conn.close();
    zk::dbadmin::dropDatabase(p);
    if (!criaBanco(cfg, p))
        m_conn.open(p); // another start made the local file in the meantime
    return Pergunta::Nenhuma;
}

// To be called once the last script has committed, because from here on the database counts as
// complete.
void TDMBase::concluiCriacao()
{
    if (m_criacaoLocal) {
        // The engine keeps the file open while attached.
        m_conn.close();
        // If the rename throws, m_criacaoLocal stays set and the connection stays closed; the lock
        // is still held.
        m_criacaoLocal->conclui();
        m_criacaoLocal.reset();
        m_conn.open(m_bancoFinal);
    } else {
        // A server's database was created under its final name, so clearing the mark is all that
        // is left.
        CriacaoBanco::desmarca(m_conn);
    }
}

QString TDMBase::textoFalhaConexao(const ConfigBD& cfg, const zk::Error& e)
{
    using Kind = zk::DbError::Kind;
    // Null for an error that is not a database error; it is then handled as Kind::Other.
    const auto* db = dynamic_cast<const zk::DbError*>(&e);
    const Kind kind = db ? db->kind() : Kind::Other;
    // A file that is there but cannot be read is no network matter.
    if (kind == Kind::Damaged)
        return e.message() + QStringLiteral("\n\n") + e.detail();
    // From here the text is built for both the message and the log; a damaged file has already
    // returned and is not logged.
    QString texto = QStringLiteral("Banco de Dados não pôde ser configurado.\n\n") + e.message();
    if (kind == Kind::LoginRefused)
        texto += QStringLiteral("\nA senha é a chave %1 do arquivo %2.")
                     .arg(Instalacao::VarianteSenhaBanco() == 1 ? QStringLiteral("SenhaBancoVariante1")
                                                                : QStringLiteral("SenhaBancoPadrao"),
                         QDir::toNativeSeparators(Instalacao::arquivo()));
    texto += QStringLiteral("\n\nServidor: %1\nBanco de dados: %2")
                 .arg(cfg.remoto() ? cfg.host() + QLatin1Char('/') + QString::number(cfg.porta())
                                   : QStringLiteral("(local)"),
                     cfg.banco.trimmed());
    // The engine's detail can span several lines; simplified() brings it onto one.
    if (!e.detail().isEmpty())
        texto += QStringLiteral("\nMotivo: ") + e.detail().simplified();
    texto += QStringLiteral("\n\nAs configurações de conexão estão no arquivo %1.")
                 .arg(QDir::toNativeSeparators(arquivoConfigBD(m_opcoes.pastaUsuario, m_opcoes.argumento)));
    registraFalhaConexao(m_opcoes.pastaUsuario, texto);
    return texto;
}

void TDMBase::preparaSessao()
{
    Sessao s = m_sessao;
    s.DirMeusDocumentosVelmorawork = m_opcoes.pastaUsuario;
    preparaPastasDoUsuario(m_opcoes.pastaUsuario, s);
    defineSessao(s);
}

QString TDMBase::arquivoConfiguracao() const
{
    return arquivoConfigBD(m_opcoes.pastaUsuario, m_opcoes.argumento);
}

void TDMBase::abreParametros()
{
    Geral2::AtribuiConexao(dataSets());
    recarregaParametros();
    // Called for its effect: the cache is filled now, so a database error surfaces here and not in
    // a later screen.
    parametros();
}

QStringList TDMBase::CheckFieldSizes()
{
    return verificaDataSets({});
}

// Opening is the test: a set whose statement or fields do not fit the database throws, and the
// loop goes on, so one pass collects the errors of all the sets tried.
QStringList TDMBase::verificaDataSets(const QList<DataSet*>& ficamAbertos)
{
    QStringList erros;
    for (DataSet* ds : dataSets()) {
        // A set already open has passed, and skipping it keeps it from being closed below.
        if (ds->objectName().startsWith(QStringLiteral("qAux")) || ds->isOpen())
            continue;
        try {
            ds->open();
        } catch (const zk::Error& e) {
            // Only the first line of the detail is kept, one line for each failing set.
            erros << QStringLiteral("dataset: ") + ds->objectName() + QStringLiteral(" - ") + e.detail().section(u'\n', 0, 0);
        }
        if (!ficamAbertos.contains(ds))
            ds->close();
    }
    return erros;
}

QString TDMBase::textoErrosDataSets(const QStringList& erros) const
{
    if (erros.isEmpty())
        return {};
    return QStringLiteral("formulario: ") + objectName()
        + QStringLiteral(" Foi encontrado um erro no banco de dados:\n") + erros.join(u'\n');
}

// Restores the operator's last selection from the parameter row, creating that row from the
// current selection when there is none. False means that reading or creating it failed, with the
// session unchanged.
bool TDMBase::abreEmpresa()
{
    namespace P = TabelaParametros::P;
    auto& c = dbTolvane();
    ParametrosUsuario q;
    try {
        q = ParametrosUsuario::le(c, sessao().IdEmpresaSel, sessao().IdUsuarioSel);
        if (!q.existe()) {
            zk::data::Transaction t(c);
            TabelaParametros::insere(c, TabelaParametros::Linha::Usuario,
                { { P::ID_PARAMETRO, zk::data::Sql::nextId(c, QStringLiteral("CODIGO_PARAMETROS")) },
                    { P::ID_EMPRESA, sessao().IdEmpresaSel }, { P::EMPRESA_ATUAL, sessao().IdEmpresaSel },
                    { P::ID_USUARIO, sessao().IdUsuarioSel }, { P::AGENDAMENTO_MEDICO_ATUAL, IdMedicoSel },
                    { P::CLIENTE_ATUAL, cliente().id() } });
            t.commit();
            // Read again after the commit, so q holds the row as stored, including columns the
            // insert did not name.
            q = ParametrosUsuario::le(c, sessao().IdEmpresaSel, sessao().IdUsuarioSel);
        }
    } catch (const zk::Error&) {
        return false;
    }
    Sessao s = sessao();
    // The stored company can differ from the one used to find the row; from here on the session
    // follows the stored one.
    s.IdEmpresaSel = q.EMPRESA_ATUAL();
    defineSessao(s);
    IdMedicoSel = q.AGENDAMENTO_MEDICO_ATUAL();
    const int idCliente = q.CLIENTE_ATUAL();

    // Needed even when the ids stay the same: the cached values may date from before the row was
    // inserted.
    recarregaParametros();
    // Outside the try block: a database error from here on reaches the caller and does not become
    // false.
    s.RazaoSocialEmpresa = zk::data::Sql::value(c,
        QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = :ID"),
        { { QStringLiteral("ID"),
            s.IdEmpresaSel } }).toString();
    defineSessao(s);
    // `carrega` and not `seleciona`: a stored client that was deleted meanwhile must not stop the
    // company from opening.
    cliente().carrega(idCliente);
    return true;
}

namespace Geral {

bool MaisDeUmConectado(zk::data::Connection& c)
{
    return zk::dbadmin::otherAttachments(c) > 0;
}

} // namespace Geral

namespace Geral2 {

// Assigns nothing: the sets already received their connection when they were built. The result
// only says whether the list is free of null pointers, and an empty list gives true.
bool AtribuiConexao(const QList<zk::data::DataSet*>& dataSets)
{
    for (zk::data::DataSet* ds : dataSets)
        if (!ds)
            return false;
    return true;
}

} // namespace Geral2
