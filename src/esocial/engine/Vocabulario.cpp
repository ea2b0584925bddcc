/*
 * Builds the tables that tie each TX2 key of four events to the element it fills, and answers
 * look-ups on them. A small builder collects one event's entries in list order while tracking the
 * open block and its path; indexa() then turns the finished list into hash tables and takes each
 * element's place from its first entry. The tables are built on the first look-up and kept until
 * the program ends, so pointers handed out stay valid. The order of calls in each event function
 * is therefore data: moving one can move its element.
 */
#include "esocial/engine/Vocabulario.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace zk::esocial {

namespace {

using T = TipoValor;

// Collects one event's definition through chained calls. The open block and path are state, so the
// meaning of k() depends on the abre() and fecha() calls before it.
struct Montagem {
    DefinicaoEvento d;
    QString bloco;
    QString base; // path of the open block

    Montagem(const char* tipo, const char* leiaute, const char* elemento, const char* esquema)
    {
        d.tipo = QString::fromLatin1(tipo);
        d.leiaute = QString::fromLatin1(leiaute);
        d.elemento = QString::fromLatin1(elemento);
        d.arquivoEsquema = QString::fromLatin1(esquema);
    }
    // A key under the open block; `caminho` is relative to it.
    Montagem& k(const char* chave, const char* caminho, T tipo = T::Texto)
    {
        const QString rel = QString::fromLatin1(caminho);
        // An empty path stays empty even inside a block: such a key is known but fills no element.
        // Otherwise the full path is stored: dtExm_21 under EXAME_60 becomes
        // exMedOcup/aso/exame/dtExm.
        d.entradas.push_back({ QString::fromLatin1(chave),
            rel.isEmpty() ? QString() : (base.isEmpty() ? rel : base + u'/' + rel), tipo, bloco, false });
        return *this;
    }
    // Opens a block at `caminho` (relative to the open block).
    Montagem& abre(const char* nome, const char* caminho)
    {
        const QString rel = QString::fromLatin1(caminho);
        const QString abs = base.isEmpty() ? rel : base + u'/' + rel;
        // The block's own entry is filed under the enclosing block, so it is added before bloco
        // changes: EPI_151, opened inside AGNOC_150, belongs to AGNOC_150 and has the path
        // infoExpRisco/agNoc/epcEpi/epi.
        d.entradas.push_back({ QString::fromLatin1(nome), abs, T::Texto, bloco, true });
        pilha.push_back({ bloco, base });
        bloco = QString::fromLatin1(nome);
        base = abs;
        return *this;
    }
    // Returns to the block and path in force before the matching abre(). Precondition: a block is
    // open, as the top of the stack is read directly.
    Montagem& fecha()
    {
        bloco = pilha.back().first;
        base = pilha.back().second;
        pilha.pop_back();
        return *this;
    }
    // The identification groups every event opens with.
    Montagem& identificacao(bool codCateg)
    {
        // Called first for each event, so these entries take positions 0 to 8, or 0 to 9 with
        // codCateg_15, and their groups sort ahead of the event's own.
        k("indRetif_4", "ideEvento/indRetif").k("nrRecibo_5", "ideEvento/nrRecibo").k("tpAmb_6", "ideEvento/tpAmb");
        k("procEmi_7", "ideEvento/procEmi").k("verProc_8", "ideEvento/verProc");
        k("tpInsc_10", "ideEmpregador/tpInsc").k("nrInsc_11", "ideEmpregador/nrInsc", T::Documento);
        k("cpfTrab_13", "ideVinculo/cpfTrab", T::Documento).k("matricula_14", "ideVinculo/matricula");
        if (codCateg)
            k("codCateg_15", "ideVinculo/codCateg");
        return *this;
    }
    std::vector<std::pair<QString, QString>> pilha;
};

DefinicaoEvento s2220()
{
    Montagem m("S2220", "S-2220", "evtMonit", "evtMonit.xsd");
    m.identificacao(true);
    m.k("tpExameOcup_17", "exMedOcup/tpExameOcup");
    m.k("dtAso_19", "exMedOcup/aso/dtAso", T::Data).k("resAso_20", "exMedOcup/aso/resAso");
    m.abre("EXAME_60", "exMedOcup/aso/exame")
        .k("dtExm_21", "dtExm", T::Data)
        .k("procRealizado_22", "procRealizado")
        .k("obsProc_23", "obsProc")
        .k("ordExame_25", "ordExame")
        .k("indResult_28", "indResult")
        .fecha();
    m.k("nmMed_30", "exMedOcup/aso/medico/nmMed");
    // With no path, these two are still found by a look-up, but they lead to no element.
    m.k("ideOC_31", "", T::Obsoleto).k("dscOC_32", "", T::Obsoleto);
    m.k("nrCRM_33", "exMedOcup/aso/medico/nrCRM").k("ufCRM_34", "exMedOcup/aso/medico/ufCRM");
    m.k("cpfResp_36", "exMedOcup/respMonit/cpfResp", T::Documento).k("nmResp_37", "exMedOcup/respMonit/nmResp");
    m.k("nrCRM_38", "exMedOcup/respMonit/nrCRM").k("ufCRM_39", "exMedOcup/respMonit/ufCRM");
    return m.d;
}

DefinicaoEvento s2221()
{
    Montagem m("S2221", "S-2221", "evtToxic", "evtToxic.xsd");
    m.identificacao(false);
    m.k("dtExame_16", "toxicologico/dtExame", T::Data).k("cnpjLab_17", "toxicologico/cnpjLab", T::Documento);
    m.k("codSeqExame_18", "toxicologico/codSeqExame").k("nmMed_19", "toxicologico/nmMed");
    m.k("nrCRM_20", "toxicologico/nrCRM").k("ufCRM_21", "toxicologico/ufCRM");
    return m.d;
}

DefinicaoEvento s2240()
{
    Montagem m("S2240", "S-2240", "evtExpRisco", "evtExpRisco.xsd");
    m.identificacao(true);
    m.k("dtIniCondicao_17", "infoExpRisco/dtIniCondicao", T::Data)
        .k("dtFimCondicao_18", "infoExpRisco/dtFimCondicao", T::Data);
    m.abre("INFOAMB_153", "infoExpRisco/infoAmb")
        .k("localAmb_20", "localAmb")
        .k("dscSetor_21", "dscSetor")
        .k("tpInsc_22", "tpInsc")
        .k("nrInsc_23", "nrInsc", T::Documento)
        .fecha();
    // Listed between the two blocks so that infoAtiv sorts between infoAmb and agNoc.
    m.k("dscAtivDes_25", "infoExpRisco/infoAtiv/dscAtivDes");
    // List order counts, not the number in the key: nrProcJud_35 stands between tecMedicao_100 and
    // utilizEPC_101. EPI_151 closes inside this block, so medProtecao_104 and the keys after it
    // belong to AGNOC_150 again.
    m.abre("AGNOC_150", "infoExpRisco/agNoc")
        .k("codAgNoc_94", "codAgNoc")
        .k("dscAgNoc_95", "dscAgNoc")
        .k("tpAval_96", "tpAval")
        .k("intConc_97", "intConc", T::Decimal)
        .k("limTol_98", "limTol", T::Decimal)
        .k("unMed_99", "unMed")
        .k("tecMedicao_100", "tecMedicao")
        .k("nrProcJud_35", "nrProcJud")
        .k("utilizEPC_101", "epcEpi/utilizEPC")
        .k("eficEpc_102", "epcEpi/eficEpc")
        .k("utilizEPI_103", "epcEpi/utilizEPI")
        .k("eficEpi_112", "epcEpi/eficEpi")
        .abre("EPI_151", "epcEpi/epi")
        .k("docAval_110", "docAval")
        .fecha()
        .k("medProtecao_104", "epcEpi/epiCompl/medProtecao")
        .k("condFuncto_105", "epcEpi/epiCompl/condFuncto")
        .k("usoInint_106", "epcEpi/epiCompl/usoInint")
        .k("przValid_107", "epcEpi/epiCompl/przValid")
        .k("periodicTroca_108", "epcEpi/epiCompl/periodicTroca")
        .k("higienizacao_109", "epcEpi/epiCompl/higienizacao")
        .fecha();
    // The key nrOc_73 fills nrOC: look-ups ignore the case of a key, but element names in a path
    // are case-sensitive.
    m.abre("RESPREG_152", "infoExpRisco/respReg")
        .k("cpfResp_86", "cpfResp", T::Documento)
        .k("ideOC_88", "ideOC")
        .k("dscOC_89", "dscOC")
        .k("nrOc_73", "nrOC")
        .k("ufOC_74", "ufOC")
        .fecha();
    m.k("obsCompl_91", "infoExpRisco/obs/obsCompl");
    return m.d;
}

// No block is opened here, so these keys are found only with an empty block name, and each path is
// written in full from the event element.
DefinicaoEvento s2210()
{
    Montagem m("S2210", "S-2210", "evtCAT", "evtCAT.xsd");
    m.identificacao(true);
    m.k("dtAcid_17", "cat/dtAcid", T::Data).k("tpAcid_18", "cat/tpAcid").k("hrAcid_19", "cat/hrAcid");
    m.k("hrsTrabAntesAcid_20", "cat/hrsTrabAntesAcid")
        .k("tpCat_21", "cat/tpCat")
        .k("indCatObito_22", "cat/indCatObito");
    m.k("dtObito_23", "cat/dtObito", T::Data).k("indComunPolicia_24", "cat/indComunPolicia");
    m.k("codSitGeradora_25", "cat/codSitGeradora").k("iniciatCAT_26", "cat/iniciatCAT").k("obsCAT_27", "cat/obsCAT");
    m.k("ultDiaTrab_28", "cat/ultDiaTrab", T::Data).k("houveAfast_29", "cat/houveAfast");
    m.k("tpLocal_31", "cat/localAcidente/tpLocal").k("dscLocal_32", "cat/localAcidente/dscLocal");
    m.k("tpLograd_33", "cat/localAcidente/tpLograd").k("dscLograd_34", "cat/localAcidente/dscLograd");
    m.k("nrLograd_35", "cat/localAcidente/nrLograd").k("complemento_36", "cat/localAcidente/complemento");
    m.k("bairro_37", "cat/localAcidente/bairro").k("cep_38", "cat/localAcidente/cep", T::Documento);
    m.k("codMunic_39", "cat/localAcidente/codMunic")
        .k("uf_40", "cat/localAcidente/uf")
        .k("pais_41", "cat/localAcidente/pais");
    m.k("codPostal_42", "cat/localAcidente/codPostal");
    // Comes after codPostal_42 (position 34), so ideLocalAcid takes 35 and sorts last inside
    // localAcidente, which itself sits at 23.
    m.k("tpInsc_44", "cat/localAcidente/ideLocalAcid/tpInsc")
        .k("nrInsc_45", "cat/localAcidente/ideLocalAcid/nrInsc", T::Documento);
    m.k("codParteAting_47", "cat/parteAtingida/codParteAting").k("lateralidade_48", "cat/parteAtingida/lateralidade");
    m.k("codAgntCausador_50", "cat/agenteCausador/codAgntCausador");
    m.k("dtAtendimento_52", "cat/atestado/dtAtendimento", T::Data).k("hrAtendimento_53", "cat/atestado/hrAtendimento");
    m.k("indInternacao_54", "cat/atestado/indInternacao").k("durTrat_55", "cat/atestado/durTrat");
    m.k("indAfast_56", "cat/atestado/indAfast").k("dscLesao_57", "cat/atestado/dscLesao");
    m.k("dscCompLesao_58", "cat/atestado/dscCompLesao").k("diagProvavel_59", "cat/atestado/diagProvavel");
    m.k("codCID_60", "cat/atestado/codCID").k("observacao_61", "cat/atestado/observacao");
    m.k("nmEmit_63", "cat/atestado/emitente/nmEmit").k("ideOC_64", "cat/atestado/emitente/ideOC");
    m.k("nrOC_65", "cat/atestado/emitente/nrOC").k("ufOC_66", "cat/atestado/emitente/ufOC");
    m.k("nrRecCatOrig_68", "cat/catOrigem/nrRecCatOrig");
    return m.d;
}

const std::map<QString, DefinicaoEvento>& eventos()
{
    // A static local is initialised once even if several threads arrive together; after that the
    // map is only read, so it needs no lock.
    static const std::map<QString, DefinicaoEvento> m = [] {
        std::map<QString, DefinicaoEvento> r;
        // Taken by value because the elements of an initializer list are const and could not be
        // moved from. The tables indexa() builds hold positions, not pointers, so they survive the
        // move into the map.
        for (DefinicaoEvento d : { s2210(), s2220(), s2221(), s2240() }) {
            d.indexa();
            r.emplace(d.tipo, std::move(d));
        }
        return r;
    }();
    return m;
}

} // namespace

// Must run once, after the last entry is added: a second run would append the segments again, and
// a later entry would be in no table.
void DefinicaoEvento::indexa()
{
    for (int i = 0; i < int(entradas.size()); ++i) {
        const EntradaVocabulario& e = entradas[size_t(i)];
        if (e.ehBloco)
            m_blocos.insert(e.chave, i);
        else {
            m_chaves.insert(e.bloco + u'|' + e.chave.toLower(), i);
            // The key stands here without its block, so a key listed under two blocks would keep
            // only the later one.
            m_blocoDaChave.insert(e.chave.toLower(), e.bloco);
        }
        // Every prefix of the path takes the position of its first entry.
        QString p;
        for (const QString& parte : e.caminho.split(u'/', Qt::SkipEmptyParts)) {
            p = p.isEmpty() ? parte : p + u'/' + parte;
            // The first entry wins: in S2220, tpExameOcup_17 records exMedOcup at 10, and later
            // entries under it leave that unchanged.
            if (!m_ordem.contains(p))
                m_ordem.insert(p, i);
        }
    }
    for (EntradaVocabulario& e : entradas) {
        QString p;
        for (const QString& parte : e.caminho.split(u'/', Qt::SkipEmptyParts)) {
            p = p.isEmpty() ? parte : p + u'/' + parte;
            // In S2220, dtExm_21 gets exMedOcup 10, aso 11, exame 13 and dtExm 14. An empty path
            // has no parts and leaves no segments.
            e.segmentos.push_back({ parte.toUtf8(), ordem(p) });
        }
    }
}

const EntradaVocabulario* DefinicaoEvento::chave(QStringView bloco, QStringView c) const
{
    // Read for every line of every event: the look-up text is put together
    // on the stack when the key is plain ASCII, as the vocabulary's are.
    char16_t buf[128];
    // Block, separator and key: EXAME_60 with DTEXM_21 takes 17 units and gives EXAME_60|dtexm_21.
    // Above 128 units the allocating branch is used. Only the key is tested for ASCII, since the
    // block name is copied with its case unchanged.
    const qsizetype n = bloco.size() + 1 + c.size();
    bool ascii = n <= qsizetype(std::size(buf));
    for (qsizetype i = 0; ascii && i < c.size(); ++i)
        ascii = c[i].unicode() < 0x80;
    QString junto;
    if (ascii) {
        std::copy(bloco.utf16(), bloco.utf16() + bloco.size(), buf);
        buf[bloco.size()] = u'|';
        char16_t* k = buf + bloco.size() + 1;
        for (const QChar ch : c) {
            const char16_t u = ch.unicode();
            *k++ = u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u;
        }
        // Borrows buf without copying it, so this string must not outlive the function.
        junto = QString::fromRawData(reinterpret_cast<const QChar*>(buf), n);
    } else
        junto = bloco.toString() + u'|' + c.toString().toLower();
    const auto it = m_chaves.constFind(junto);
    return it == m_chaves.cend() ? nullptr : &entradas[size_t(*it)];
}

const EntradaVocabulario* DefinicaoEvento::blocoDef(QStringView nome) const
{
    const auto it = m_blocos.constFind(QString::fromRawData(nome.data(), nome.size()));
    return it == m_blocos.cend() ? nullptr : &entradas[size_t(*it)];
}

// An empty string means the key belongs to the event itself; nullopt means the event does not know
// the key.
std::optional<QString> DefinicaoEvento::blocoDaChave(QStringView c) const
{
    const auto it = m_blocoDaChave.constFind(c.toString().toLower());
    if (it == m_blocoDaChave.cend())
        return std::nullopt;
    return *it;
}

int DefinicaoEvento::ordem(const QString& caminho) const
{
    // An unknown path gets 1048576, far above the position of any entry, so it sorts after the
    // known elements.
    return m_ordem.value(caminho, 1 << 20);
}

// The match is exact: "S2220" is found, "S-2220" gives null.
const DefinicaoEvento* definicaoEvento(const QString& tipo)
{
    const auto& m = eventos();
    const auto it = m.find(tipo);
    return it == m.end() ? nullptr : &it->second;
}

QStringList tiposEvento()
{
    // The map is sorted by key, so the list comes out in ascending order however the events were
    // built.
    QStringList l;
    for (const auto& [k, v] : eventos())
        l << k;
    return l;
}

} // namespace zk::esocial
