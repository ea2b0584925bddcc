/*
 * Turns an operator's rights string into named flags, and those into visibility for menus and
 * buttons. AjustaBaseSenhaUsuario settles the stored string and, for the supervisor, the session's
 * copy; AplicaDireitos then parses that copy through daChave, and the two visibility functions
 * answer from the resulting Rights. The position macro feeds both the members of Rights and the
 * lookup table here, so the two stay in step. Flags do not follow a changed ChaveUsuario until
 * AplicaDireitos runs again.
 */
#include "core/Rights.h"

#include "core/Sessao.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace {

// Ties a position to its flag through a pointer to member, so one loop can write or read the
// positional flags without naming them. The macro's # operator supplies nome as a literal, which
// needs no owner.
struct Flag {
    int posicao;
    const char* nome;
    bool Rights::*membro;
};

const QList<Flag>& flags()
{
    static const QList<Flag> t = {
#define ZK_DIREITO_FLAG(posicao, nome) {posicao, #nome, &Rights::nome},
        ZK_DIREITOS_POSICOES(ZK_DIREITO_FLAG)
#undef ZK_DIREITO_FLAG
    };
    return t;
}

// One visibility rule: an object name and its positions. {3, 4} shows mSetores with either the
// partial or the total right.
struct Regra {
    QString item;
    QList<int> posicoes; // shown when any of them is granted
};

// Menu items shown by their own positions.
const QList<Regra>& itensMenu()
{
    // A position may serve several items: 121 shows both mAssistente and mRelEscopo. The tests use
    // raw positions, so partial flags cleared by daChave make no difference here.
    static const QList<Regra> t = {
        {QStringLiteral("mClientes"), {1}},
        {QStringLiteral("mEmpregados"), {2}},
        {QStringLiteral("mSetores"), {3, 4}},
        {QStringLiteral("mFuncoes"), {5, 6}},
        {QStringLiteral("mfuncionarios"), {7}},
        {QStringLiteral("mDepartamentos"), {8}},
        {QStringLiteral("mCargos"), {9}},
        {QStringLiteral("mCentroCustos"), {10}},
        {QStringLiteral("mFornecedores"), {11}},
        {QStringLiteral("mProfissionais"), {12}},
        {QStringLiteral("mTiposExames"), {13}},
        {QStringLiteral("mAgentes"), {14}},
        {QStringLiteral("mServicos"), {15}},
        {QStringLiteral("mEPI"), {16}},
        {QStringLiteral("mEPC"), {17}},
        {QStringLiteral("mContas"), {18}},
        {QStringLiteral("mBancos"), {19}},
        {QStringLiteral("mHistorico"), {20}},
        {QStringLiteral("mInformacoesAdicionais"), {21}},
        {QStringLiteral("mAtividades"), {22}},
        {QStringLiteral("mCidades"), {24}},
        {QStringLiteral("mHoldings"), {25}},
        {QStringLiteral("mSetorEconomico"), {26}},
        {QStringLiteral("mConvenio"), {27}},
        {QStringLiteral("mCnae"), {28}},
        {QStringLiteral("mClienteAvulso"), {30}},
        {QStringLiteral("mCategoriaExames"), {31}},
        {QStringLiteral("mPagar"), {41}},
        {QStringLiteral("mReceber"), {42}},
        {QStringLiteral("mFluxoCaixa"), {43}},
        {QStringLiteral("mFatNotasFiscais"), {44}},
        {QStringLiteral("mFatContratos"), {45}},
        {QStringLiteral("mEscopoPCMSO"), {81}},
        {QStringLiteral("mGeracao"), {82}},
        {QStringLiteral("mCronograma"), {83}},
        {QStringLiteral("mFormatacaoLTCAT"), {116}},
        {QStringLiteral("mAssistente"), {121}},
        {QStringLiteral("mRelEscopo"), {121}},
        {QStringLiteral("mFichaMedicaEmBranco"), {122}},
        {QStringLiteral("mFichaMdicaPreenchida"), {123}},
        {QStringLiteral("mASOemBranco"), {124}},
        {QStringLiteral("mAsoExterno"), {125}},
        {QStringLiteral("mRelatorioAnual"), {128}},
        {QStringLiteral("mExamesPendentes"), {129}},
        {QStringLiteral("mSemFichaMedica"), {130}},
        {QStringLiteral("mProximoPeriodico"), {131}},
        {QStringLiteral("mProgramaoExamesComplementares"), {132}},
        {QStringLiteral("mExamesRealizados"), {133}},
        {QStringLiteral("mComplemRealizados"), {134}},
        {QStringLiteral("mListagemFormatacao"), {135}},
        {QStringLiteral("mRelatorioFormatacao"), {136}},
        {QStringLiteral("mRelCronograma"), {137}},
        {QStringLiteral("mDocEntregues"), {138}},
        {QStringLiteral("mRelPPP"), {140}},
        {QStringLiteral("mRelLTCAT"), {143}},
        {QStringLiteral("mRelatorioVacinacao"), {144}},
        {QStringLiteral("mGerenciamentoExames"), {145}},
        {QStringLiteral("mAudiAso"), {146}},
        {QStringLiteral("mFormularioEncaminhamento"), {147}},
        {QStringLiteral("mFormAudio"), {148}},
        {QStringLiteral("mMarcacao"), {164}},
        {QStringLiteral("mAgenda"), {165}},
        {QStringLiteral("mAcesso"), {168}},
        {QStringLiteral("mTroca"), {169}},
        {QStringLiteral("mParametros"), {170, 171}},
        {QStringLiteral("mDesmembramento"), {173}},
        {QStringLiteral("mTransfEmpregados"), {174}},
        {QStringLiteral("mImportacaoDados"), {175}},
        {QStringLiteral("mAjuste"), {176}},
        {QStringLiteral("mBaixaAutomaticaFichasMedicas"), {177}},
        {QStringLiteral("mAjustesIntegridadeEmpregadosFichas"), {178}},
        {QStringLiteral("mCompactacao"), {179}},
        {QStringLiteral("mUtilitarios_Importacao_Avaliacoes"), {180}},
        {QStringLiteral("mUtilitarios_Importacao_Riscos"), {181}},
        {QStringLiteral("mAjustesAgentes"), {182}},
        {QStringLiteral("mEliminacaoEmpregados"), {183}},
        {QStringLiteral("MenuDeletaClientesZerado"), {184}},
        {QStringLiteral("mImportandoVelmora"), {185}},
        {QStringLiteral("mConversaoLoteCoordenado"), {186}},
        {QStringLiteral("mContasAPagar"), {241}},
        {QStringLiteral("mContasPagas"), {242}},
        {QStringLiteral("mContasAReceber"), {243}},
        {QStringLiteral("mContasRecebidas"), {244}},
        {QStringLiteral("mRelatorioCustos"), {245}},
        {QStringLiteral("mEmissaoCheque"), {246}},
        {QStringLiteral("mEtiquetas"), {247}},
        {QStringLiteral("mEtiquetasClientes"), {249}},
        {QStringLiteral("mClientesSemContratos"), {250}},
        {QStringLiteral("mContratosVencidos"), {251}},
        {QStringLiteral("mDescritivoContratos"), {252}},
        {QStringLiteral("mListagemEmpregados"), {253}},
        {QStringLiteral("mEmissaoRecibo"), {254}},
        {QStringLiteral("mCustoExamesCliente"), {255}},
        {QStringLiteral("mConveniosMovimento"), {281}},
        {QStringLiteral("mAbsent_Tipos"), {291}},
        {QStringLiteral("mAbsent_Bairros"), {292}},
        {QStringLiteral("mAbsent_Medicos"), {293}},
        {QStringLiteral("mAbsent_Parecer"), {294}},
        {QStringLiteral("mAbsent_Emissor"), {295}},
        {QStringLiteral("mAbsent_Movimentacao"), {296}},
        {QStringLiteral("mAbsentRelatorio"), {297}},
        {QStringLiteral("meSocial"), {311}},
        {QStringLiteral("mPGR_Inventario"), {321}},
        {QStringLiteral("mPGR_PlanoRespostaEmergencia"), {322}},
        {QStringLiteral("mPGR_DeclaracaoAusenciaRisco"), {323}},
        {QStringLiteral("mPGR_Assistente"), {324}},
    };
    return t;
}

// Both ends are included: faixa(81, 83) gives 81, 82, 83. An end below the start gives an empty
// list, which algum answers with false.
QList<int> faixa(int de, int ate)
{
    QList<int> r;
    for (int p = de; p <= ate; ++p)
        r << p;
    return r;
}

// Menu groups shown when any of their positions is granted.
const QList<Regra>& gruposMenu()
{
    // These lists are not derived from itensMenu(), so the position of a new item has to be added
    // here too if it should open its group. Groups may overlap: 138 alone shows both
    // mRelMedicinaTrab and mUtilitarios.
    static const QList<Regra> t = {
        {QStringLiteral("mCadastros"), faixa(1, 28) + faixa(30, 31)},
        {QStringLiteral("mFinanceiro"), faixa(41, 45)},
        {QStringLiteral("mPCMSO"), faixa(81, 83)},
        {QStringLiteral("mLTCAT"), {116}},
        {QStringLiteral("mRelMedicinaTrab"), faixa(121, 125) + faixa(128, 138) + QList<int>{140, 141} + faixa(143, 147)
                                                 + QList<int>{177, 178}},
        {QStringLiteral("mRelFinanceiro"), faixa(241, 247) + faixa(249, 254)},
        {QStringLiteral("mAdicionais"), QList<int>{281} + faixa(291, 297)},
        {QStringLiteral("mUtilitarios"), QList<int>{138, 161, 164, 165} + faixa(168, 176) + faixa(179, 186)},
        {QStringLiteral("mPGR_GRO"), faixa(321, 324)},
    };
    return t;
}

bool algum(const Rights& r, const QList<int>& posicoes)
{
    for (int p : posicoes)
        if (r.posicao(p))
            return true;
    return false;
}

} // namespace

Rights Rights::daChave(const QString& chave)
{
    Rights r;
    // The string must be in place before the loop, because posicao() reads it from r, not from the
    // parameter.
    r.chave = chave;
    // With "SNS", positions 1 and 3 set VerifClientes and VerifSetoresParcial, and the flags past
    // the third character stay false.
    for (const Flag& f : flags())
        r.*f.membro = r.posicao(f.posicao);
    // The total right overrides the partial one. "S" at 5 and 6 leaves VerifFuncoesTotal true and
    // VerifFuncoesParcial false, though posicao(5) still answers true.
    if (r.VerifFuncoesTotal)
        r.VerifFuncoesParcial = false;
    if (r.VerifSetoresTotal)
        r.VerifSetoresParcial = false;
    r.VerifMed_FaturamentoASO = r.VerifNotasFiscais;
    return r;
}

bool Rights::posicao(int p) const
{
    // The range tests must come before at(), which requires a valid index. Position p sits at
    // index p - 1: in a 3-character string p = 3 reads index 2, while p = 4 gives false.
    // Characters past Tamanho are ignored, and a lower-case "s" does not grant.
    return p >= 1 && p <= Tamanho && p <= chave.size() && chave.at(p - 1) == u'S';
}

bool Rights::flag(const QString& nome) const
{
    // These two flags have no position, so the table search below cannot find them. Another flag
    // without a position would need its own test here.
    if (nome == u"VerifMed_FaturamentoASO")
        return VerifMed_FaturamentoASO;
    if (nome == u"Verif_VacinaCad")
        return Verif_VacinaCad;
    for (const Flag& f : flags())
        if (nome == QLatin1String(f.nome))
            return this->*f.membro;
    return false;
}

const QList<QPair<int, QString>>& Rights::nomes()
{
    // Built once, on the first call, in the order of the header's list. The two flags without a
    // position are absent.
    static const QList<QPair<int, QString>> t = [] {
        QList<QPair<int, QString>> r;
        for (const Flag& f : flags())
            r.append({f.posicao, QString::fromLatin1(f.nome)});
        return r;
    }();
    return t;
}

namespace Direitos {

QString chaveTotal()
{
    return QString(Rights::Tamanho, u'S');
}

// Keeps the length, so no position shifts. The rights read the same before and after, since
// posicao() grants only on "S".
QString normaliza(const QString& chave)
{
    QString r = chave;
    r.replace(u'.', u'N');
    return r;
}

bool podeListaChamada(const Rights& r)
{
    return r.VerifCadEmp_FichaMedica && (r.VerifFichaMedicaParcial || r.VerifFichaMedicaFull);
}

// The order of the steps matters, because insert() replaces an earlier value and mRelatorios reads
// entries already stored. With only position 129 granted, mExamesPendentes, mRelMedicinaTrab and
// mRelatorios come out true and mRelFinanceiro false.
QHash<QString, bool> visibilidadeMenus(const Rights& r, bool loginMestre, bool usarCid)
{
    QHash<QString, bool> v;
    for (const Regra& i : itensMenu())
        v.insert(i.item, algum(r, i.posicoes));
    for (const Regra& g : gruposMenu())
        v.insert(g.item, algum(r, g.posicoes));
    // Has to follow the group loop, which would otherwise overwrite it with false for an operator
    // without any registry position.
    if (r.Verif_VacinaCad)
        v.insert(QStringLiteral("mCadastros"), true);
    v.insert(QStringLiteral("mRelatorios"),
             v.value(QStringLiteral("mRelMedicinaTrab")) || v.value(QStringLiteral("mRelFinanceiro")));
    v.insert(QStringLiteral("mEmpresas"), loginMestre);
    v.insert(QStringLiteral("mCID"), usarCid);
    return v;
}

QHash<QString, bool> visibilidadeBotoes(const Rights& r)
{
    return {
        {QStringLiteral("sbEmpregado"), r.VerifEmpregados || podeListaChamada(r)},
        {QStringLiteral("sbClientes"), r.VerifClientes},
        {QStringLiteral("sbFormataPCMSO"), r.VerifEscopoPCMSO},
        {QStringLiteral("sbPagar"), r.VerifPagar},
        {QStringLiteral("sbAgendamento"), r.VerifMarcacaoExames},
        {QStringLiteral("sbeSocial"), r.Verif_eSocial},
        {QStringLiteral("sbContratos"), r.VerifContratos},
        {QStringLiteral("sbAgenda"), r.VerifAgenda},
        {QStringLiteral("sbFatAso"), r.VerifMed_FaturamentoASO},
        {QStringLiteral("sbParametros"), r.VerifParametros},
        {QStringLiteral("sbPGR"), algum(r, faixa(321, 324))},
        {QStringLiteral("sbCid"), true},
    };
}

} // namespace Direitos

namespace Geral {

bool UsuarioSupervisor(zk::data::Connection& c, int idUsuario)
{
    // Looks up by ID_USUARIO alone, without the company that the updates below add. The trimmed
    // name must then match exactly, case included.
    const QString nome
        = zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 NOME FROM OPERADORES WHERE ID_USUARIO = :U"),
            { { QStringLiteral("U"), idUsuario } })
              .toString()
              .trimmed();
    return nome == u"SUPERVISOR";
}

bool UsuarioSupervisor(const Sessao& s)
{
    return UsuarioSupervisor(s.conexao(), s.IdUsuarioSel);
}

void AjustaBaseSenhaUsuario(Sessao& s)
{
    auto& c = s.conexao();
    // The row key for the WHERE clause, not a rights string; only the branch for other operators
    // uses it.
    const zk::data::Params chave = { { QStringLiteral("E"), s.IdEmpresaSel }, { QStringLiteral("U"), s.IdUsuarioSel } };
    const bool supervisor = UsuarioSupervisor(c, s.IdUsuarioSel);
    // The supervisor's rights hold for this run even when storing them fails.
    if (supervisor)
        s.ChaveUsuario = Direitos::chaveTotal();
    // Opened after the session's string is set, so an exception from here on cannot undo the
    // supervisor's rights in memory.
    zk::data::Transaction t(c);
    if (supervisor) {
        zk::data::Sql::exec(c,
            QStringLiteral("UPDATE OPERADORES SET ACESSO = :A WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
            { { QStringLiteral("A"), Direitos::chaveTotal() }, { QStringLiteral("E"), s.IdEmpresaSel },
                { QStringLiteral("U"), s.IdUsuarioSel } });
    } else {
        // The CONTAINING filter skips rows without a ".", so a string already normalised is not
        // written again. ChaveUsuario keeps its "." in this branch, which reads as not granted,
        // just like "N".
        zk::data::Sql::exec(c,
            QStringLiteral("UPDATE OPERADORES SET ACESSO = REPLACE(ACESSO, '.', 'N') "
                           "WHERE ID_EMPRESA = :E AND ID_USUARIO = :U AND ACESSO CONTAINING '.'"),
            chave);
    }
    t.commit();
}

void AplicaDireitos(Sessao& s)
{
    // daChave returns a fresh Rights with Verif_VacinaCad false, and no position in the string
    // could restore it. It has to be saved before the assignment and written back after it to
    // survive a reload.
    const bool vacina = s.Direitos.Verif_VacinaCad;
    s.Direitos = Rights::daChave(s.ChaveUsuario);
    s.Direitos.Verif_VacinaCad = vacina;
}

} // namespace Geral
