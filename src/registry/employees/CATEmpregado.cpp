/*
 * Turns one stored work accident record into a flat row of named print fields, and supplies the
 * clinic heading and logo that go with it. linhaImpressao first creates each field named by campos
 * as null, then fills in what the record holds. Codes become text in two ways: short fixed lists
 * are resolved in memory by opcoes and texto, larger eSocial tables by a query in descricao. No
 * function here catches exceptions, so a database error that throws reaches the caller.
 */
#include "registry/employees/CATEmpregado.h"

#include "core/GeralLookups.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace CATEmpregado {

namespace {

// A missing column and a null one both come out as an empty string, so callers test only for
// emptiness.
QString txt(const QVariantMap& e, const char* coluna)
{
    return e.value(QString::fromLatin1(coluna)).toString().trimmed();
}

QVariant data(const QVariantMap& e, const char* coluna)
{
    const QVariant v = e.value(QString::fromLatin1(coluna));
    // A null or missing date stays an empty variant instead of becoming a variant that holds an
    // invalid QDate.
    return v.isNull() || !v.isValid() ? QVariant() : QVariant(v.toDate());
}

// The description of a code in one of the eSocial code tables (fixed
// names); empty for a blank or unknown code.
QString descricao(Connection& c, const char* tabela, const QString& codigo)
{
    if (codigo.isEmpty())
        return {};
    // A table name cannot be a bound parameter, so it is spliced into the statement; callers must
    // pass fixed names only. The code itself is bound.
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO FROM %1 WHERE CODIGO = :C").arg(QString::fromLatin1(tabela)),
        { { QStringLiteral("C"), codigo } })
        .toString()
        .trimmed();
}

} // namespace

QString horaAcidente(const QString& h)
{
    // Without this check a blank time would print as a lone colon. Otherwise "0830" becomes
    // "08:30": two characters, a colon, the next two.
    if (h.trimmed().isEmpty())
        return {};
    return h.mid(0, 2) + QLatin1Char(':') + h.mid(2, 2);
}

QString horasTrabalhadas(const QString& h)
{
    // "0415" gives "04 h, 15 m.", which is 11 characters; the cut at 10 leaves "04 h, 15 m", the
    // width of the print field.
    return (h.mid(0, 2) + QStringLiteral(" h, ") + h.mid(2, 2) + QStringLiteral(" m.")).left(10);
}

const QList<QPair<QString, QString>>& opcoes(Lista lista)
{
    // Built once on first use and never changed, so the returned reference stays valid for the
    // rest of the run. The codes are those stored in the record and need not be consecutive:
    // TipoInscricao goes from 1 to 3. Yes and no are coded S and N in SimNao but 1 and 0 in
    // Afastamento, so the two lists cannot stand in for each other.
    static const QHash<Lista, QList<QPair<QString, QString>>> listas = {
        { Lista::TipoAcidente,
            { { QStringLiteral("1"), QStringLiteral("Típico") }, { QStringLiteral("2"), QStringLiteral("Doença") },
                { QStringLiteral("3"), QStringLiteral("Trajeto") } } },
        { Lista::TipoCAT,
            { { QStringLiteral("1"), QStringLiteral("Inicial") }, { QStringLiteral("2"), QStringLiteral("Reabertura") },
                { QStringLiteral("3"), QStringLiteral("Comunicação de Óbito") } } },
        { Lista::SimNao,
            { { QStringLiteral("S"), QStringLiteral("Sim") }, { QStringLiteral("N"), QStringLiteral("Não") } } },
        { Lista::Iniciativa,
            { { QStringLiteral("1"), QStringLiteral("Empregador") },
                { QStringLiteral("2"), QStringLiteral("Ordem Judicial") },
                { QStringLiteral("3"), QStringLiteral("Det.Órgão Fiscaliz") } } },
        { Lista::Afastamento,
            { { QStringLiteral("1"), QStringLiteral("Sim") }, { QStringLiteral("0"), QStringLiteral("Não") } } },
        { Lista::TipoLocal,
            { { QStringLiteral("1"), QStringLiteral("Estabelec. do empregador no Brasil") },
                { QStringLiteral("2"), QStringLiteral("Estabelec. do empregador no exterior") },
                { QStringLiteral("3"), QStringLiteral("Estab. terc. empreg. presta serv.") },
                { QStringLiteral("4"), QStringLiteral("Via pública") },
                { QStringLiteral("5"), QStringLiteral("Área rural") },
                { QStringLiteral("6"), QStringLiteral("Embarcação") },
                { QStringLiteral("9"), QStringLiteral("Outros") } } },
        { Lista::TipoInscricao,
            { { QStringLiteral("1"), QStringLiteral("CNPJ") }, { QStringLiteral("3"), QStringLiteral("CAEPF") },
                { QStringLiteral("4"), QStringLiteral("CNO") } } },
        { Lista::Lateralidade,
            { { QStringLiteral("0"), QStringLiteral("Não aplicável") },
                { QStringLiteral("1"), QStringLiteral("Esquerda") }, { QStringLiteral("2"), QStringLiteral("Direita") },
                { QStringLiteral("3"), QStringLiteral("Ambas") } } },
        { Lista::OrgaoClasse,
            { { QStringLiteral("1"), QStringLiteral("Conselho Regional de Medicina - CRM") },
                { QStringLiteral("2"), QStringLiteral("Conselho Regional de Odontologia - CRO") },
                { QStringLiteral("3"), QStringLiteral("Registro do Ministério da Saúde - RMS") } } },
    };
    // The function returns a reference, so a list that is not in the table needs a lasting empty
    // object to refer to.
    static const QList<QPair<QString, QString>> nenhuma;
    const auto it = listas.constFind(lista);
    return it == listas.cend() ? nenhuma : *it;
}

QString texto(Lista lista, const QVariant& codigo)
{
    if (codigo.isNull() || !codigo.isValid())
        return {};
    // Comparing as trimmed text lets a numeric 1 and a padded "1 " both match the entry "1". A
    // code outside the list gives an empty text, the same as null.
    const QString c = codigo.toString().trimmed();
    for (const auto& o : opcoes(lista))
        if (o.first == c)
            return o.second;
    return {};
}

const QStringList& campos()
{
    // These names are the keys of the print row. A field filled in linhaImpressao but absent from
    // this list would exist only when the record has data.
    static const QStringList c = { QStringLiteral("CodEmpregado"), QStringLiteral("NomeEmpregado"),
        QStringLiteral("DadosB_DataAcidente"), QStringLiteral("DadosB_TipoAcidente"),
        QStringLiteral("DadosB_HoraAcidente"), QStringLiteral("DadosB_QtdHorasTrabAntesAcid"),
        QStringLiteral("DadosB_TipoCAT"), QStringLiteral("DadosB_HouveObito"), QStringLiteral("DadosB_DataObito"),
        QStringLiteral("DadosB_ComunicouPolicia"), QStringLiteral("DadosB_SituacaoGeradoraCod"),
        QStringLiteral("DadosB_SituacaoGeradora"), QStringLiteral("DadosB_IniciativaCAT"),
        QStringLiteral("DadosB_DtUltimoDiaTrab"), QStringLiteral("DadosB_HouveAfastamento"),
        QStringLiteral("DadosB_ObsCAT"), QStringLiteral("LocalAcid_TipodeLocal"), QStringLiteral("LocalAcid_TipoInsc"),
        QStringLiteral("LocalAcid_NrInscricao"), QStringLiteral("LocalAcid_DescLocalAcid"),
        QStringLiteral("LocalAcid_TipoLogradouro"), QStringLiteral("LocalAcid_DescricaoLogradouro"),
        QStringLiteral("LocalAcid_NumeroLogradouro"), QStringLiteral("LocalAcid_ComplemLogradouro"),
        QStringLiteral("LocalAcid_Bairro"), QStringLiteral("LocalAcid_CodPais"), QStringLiteral("LocalAcid_DescPais"),
        QStringLiteral("LocalAcid_CEP"), QStringLiteral("LocalAcid_Estado"), QStringLiteral("LocalAcid_CodMunicipio"),
        QStringLiteral("LocalAcid_DescMunicipio"), QStringLiteral("LocalAcid_CodigoPostal"),
        QStringLiteral("DadosAcid_ParteAtingCod"), QStringLiteral("DadosAcid_ParteAtingDesc"),
        QStringLiteral("DadosAcid_LateralParteAting"), QStringLiteral("DadosAcid_AgenteCausadorCod"),
        QStringLiteral("DadosAcid_AgenteCausadorDesc"), QStringLiteral("Atend_DataAtendimento"),
        QStringLiteral("Atend_HoraAtendimento"), QStringLiteral("Atend_IndInternacao"),
        QStringLiteral("Atend_DuracaoEstTratamentoDias"), QStringLiteral("Atend_IndAfastamento"),
        QStringLiteral("Atend_NatLesaoCod"), QStringLiteral("Atend_NatLesaoDesc"),
        QStringLiteral("Atend_DescComplLesao"), QStringLiteral("Atend_DiagProvavel"), QStringLiteral("Atend_CIDCod"),
        QStringLiteral("Atend_CIDDesc"), QStringLiteral("Atend_OBS"), QStringLiteral("Emitente_NomeMedicoEmissorAtest"),
        QStringLiteral("Emitente_OrgaoClasseNome"), QStringLiteral("Emitente_OrgaoClasseNumero"),
        QStringLiteral("Emitente_UF"), QStringLiteral("UltimaCAT_NumeroRecibo") };
    return c;
}

QVariantMap linhaImpressao(Connection& c, const QVariantMap& e, int codigoEmpregado, const QString& nome)
{
    QVariantMap r;
    // Each field gets a null first, so the row has the same keys whether or not there is a record.
    for (const QString& f : campos())
        r.insert(f, QVariant());
    r.insert(QStringLiteral("CodEmpregado"), codigoEmpregado);
    r.insert(QStringLiteral("NomeEmpregado"), nome.trimmed().left(100));
    // poe stores a value as it is; poeTexto cuts it to a width, 20 characters unless the call
    // gives another. Long descriptions that must not be cut go through poe.
    const auto poe = [&](const char* campo, const QVariant& v) { r.insert(QString::fromLatin1(campo), v); };
    const auto poeTexto = [&](const char* campo, const QString& v, int tamanho = 20) {
        r.insert(QString::fromLatin1(campo), v.left(tamanho));
    };
    // With an empty record only the employee's code, the name and Atend_OBS get a value; the other
    // fields stay null.
    if (!e.isEmpty()) {
        poe("DadosB_DataAcidente", data(e, "DTACID"));
        poeTexto("DadosB_TipoAcidente", texto(Lista::TipoAcidente, e.value(QStringLiteral("TPACID"))), 10);
        poeTexto("DadosB_HoraAcidente", horaAcidente(txt(e, "HRACID")), 5);
        poeTexto("DadosB_QtdHorasTrabAntesAcid", horasTrabalhadas(txt(e, "HRSTRABANTESACID")), 10);
        poeTexto("DadosB_TipoCAT", texto(Lista::TipoCAT, e.value(QStringLiteral("TPCAT"))), 40);
        poeTexto("DadosB_HouveObito", texto(Lista::SimNao, e.value(QStringLiteral("INDCATOBITO"))), 10);
        poe("DadosB_DataObito", data(e, "DTOBITO"));
        poeTexto("DadosB_ComunicouPolicia", texto(Lista::SimNao, e.value(QStringLiteral("INDCOMUNPOLICIA"))), 10);
        // The code is read once and used twice, printed as it is and looked up for its
        // description.
        const QString situacao = txt(e, "CODSITGERADORA");
        poeTexto("DadosB_SituacaoGeradoraCod", situacao);
        poe("DadosB_SituacaoGeradora", descricao(c, "ES_TAB_AGENTE_CAUSA_SIT_GER_DOE", situacao));
        poeTexto("DadosB_IniciativaCAT", texto(Lista::Iniciativa, e.value(QStringLiteral("INICIATCAT"))), 40);
        poe("DadosB_DtUltimoDiaTrab", data(e, "ULTDIATRAB"));
        // This column is coded 1 or 0, unlike ATEST_INDAFAST further down, which is read with the
        // S and N list.
        poeTexto("DadosB_HouveAfastamento", texto(Lista::Afastamento, e.value(QStringLiteral("HOUVEAFAST"))), 10);
        poe("DadosB_ObsCAT", e.value(QStringLiteral("OBSERVACAO")).toString());
        poeTexto("LocalAcid_TipodeLocal", texto(Lista::TipoLocal, e.value(QStringLiteral("TPLOCAL"))), 100);
        poeTexto("LocalAcid_TipoInsc", texto(Lista::TipoInscricao, e.value(QStringLiteral("TPINSC"))), 5);
        poeTexto("LocalAcid_NrInscricao", txt(e, "NRINSC"), 100);
        poeTexto("LocalAcid_DescLocalAcid", txt(e, "DSCLOCAL"), 100);
        const QString lograd = txt(e, "TPLOGRAD");
        poe("LocalAcid_TipoLogradouro", lograd);
        poeTexto("LocalAcid_DescricaoLogradouro", descricao(c, "ES_TAB_TIPOS_LOGRAD", lograd), 100);
        poeTexto("LocalAcid_NumeroLogradouro", txt(e, "NRLOGRAD"));
        poeTexto("LocalAcid_ComplemLogradouro", txt(e, "COMPLEMENTO"));
        poeTexto("LocalAcid_Bairro", txt(e, "BAIRRO"));
        const QString pais = txt(e, "PAIS");
        poeTexto("LocalAcid_CodPais", pais, 100);
        bool numero = false;
        // The country is looked up by number, so "0105" searches for 105. Blank or non-numeric
        // text leaves numero false, and the description is then empty without a query.
        const int codPais = pais.toInt(&numero);
        poeTexto("LocalAcid_DescPais",
            numero ? Sql::value(c, QStringLiteral("SELECT FIRST 1 NOME FROM ES_TAB_PAISES WHERE COD_PAIS_IBGE = :P"),
                { { QStringLiteral("P"), codPais } })
                         .toString()
                         .trimmed()
                   : QString(),
            100);
        poeTexto("LocalAcid_CEP", txt(e, "CEP"), 10);
        poeTexto("LocalAcid_Estado", txt(e, "UF"), 2);
        const QString municipio = txt(e, "CODMUNIC");
        poeTexto("LocalAcid_CodMunicipio", municipio, 10);
        // The inner join means a municipality whose state code is not in ESTADOS_IBGE yields no
        // name. A blank code skips the query.
        poeTexto("LocalAcid_DescMunicipio",
            municipio.isEmpty() ? QString()
                                : Sql::value(c,
                                    QStringLiteral("SELECT FIRST 1 C.NOME_MUNICIPIO FROM CIDADES_IBGE C JOIN "
                                                   "ESTADOS_IBGE U ON U.CODIGO = C.COD_UF WHERE C.COD_MUNICIPIO = :M"),
                                    { { QStringLiteral("M"), municipio } })
                                      .toString()
                                      .trimmed(),
            100);
        poeTexto("LocalAcid_CodigoPostal", txt(e, "CODPOSTAL"), 50);
        const QString parte = txt(e, "CODPARTEATING");
        poeTexto("DadosAcid_ParteAtingCod", parte);
        poe("DadosAcid_ParteAtingDesc", descricao(c, "ES_TAB_PARTE_CORPO_ATING", parte));
        poeTexto("DadosAcid_LateralParteAting", texto(Lista::Lateralidade, e.value(QStringLiteral("LATERALIDADE"))));
        // The agent's first digit says which table describes it.
        const QString agente = txt(e, "CODAGNTCAUSADOR");
        poeTexto("DadosAcid_AgenteCausadorCod", agente);
        // A blank code, or one starting with another digit, gets an empty description, while the
        // code above is still printed.
        poe("DadosAcid_AgenteCausadorDesc",
            agente.startsWith(u'2')       ? descricao(c, "ES_TAB_AGENTE_CAUSA_SIT_GER_DOE", agente)
                : agente.startsWith(u'3') ? descricao(c, "ES_TAB_AGENTE_CAUSA_ACID_TRAB", agente)
                                          : QString());
        poe("Atend_DataAtendimento", data(e, "ATEST_DTATENDIM"));
        // The time is cut, not reformatted: "14:30:00" gives "14:30", and no colon is inserted as
        // horaAcidente does.
        poeTexto("Atend_HoraAtendimento", e.value(QStringLiteral("ATEST_HRATENDIM")).toString(), 5);
        poeTexto("Atend_IndInternacao", texto(Lista::SimNao, e.value(QStringLiteral("ATEST_INDINTERNA"))), 3);
        const QVariant dur = e.value(QStringLiteral("ATEST_DURTRAT"));
        // toInt would turn a null into 0, so null is kept apart: an unknown duration stays empty
        // and a real zero prints as 0.
        poe("Atend_DuracaoEstTratamentoDias", dur.isNull() || !dur.isValid() ? QVariant() : QVariant(dur.toInt()));
        poeTexto("Atend_IndAfastamento", texto(Lista::SimNao, e.value(QStringLiteral("ATEST_INDAFAST"))), 3);
        const QString lesao = txt(e, "ATEST_DSCLESAO");
        poeTexto("Atend_NatLesaoCod", lesao);
        poe("Atend_NatLesaoDesc", descricao(c, "ES_TAB_DESC_NAT_LESAO", lesao));
        poeTexto("Atend_DescComplLesao", txt(e, "ATEST_DSCCOMPLESAO"), 100);
        poeTexto("Atend_DiagProvavel", txt(e, "ATEST_DIAGPROV"), 100);
        const QString cid = txt(e, "ATEST_CODCID");
        poeTexto("Atend_CIDCod", cid);
        // The code is compared with CODIGO_CID_SEM_PONTO exactly as the record holds it, apart
        // from outer spaces; no dot is removed here.
        poe("Atend_CIDDesc",
            cid.isEmpty()
                ? QString()
                : Sql::value(c, QStringLiteral("SELECT FIRST 1 DESCRICAO FROM CID10 WHERE CODIGO_CID_SEM_PONTO = :C"),
                    { { QStringLiteral("C"), cid } })
                      .toString()
                      .trimmed());
        poeTexto("Emitente_NomeMedicoEmissorAtest", txt(e, "EMITENTE_NMEMIT"), 150);
        poeTexto("Emitente_OrgaoClasseNome", texto(Lista::OrgaoClasse, e.value(QStringLiteral("EMITENTE_IDEOC"))), 100);
        poeTexto("Emitente_OrgaoClasseNumero", txt(e, "EMITENTE_NROC"), 100);
        poeTexto("Emitente_UF", txt(e, "EMITENTE_UFOC"), 2);
        poeTexto("UltimaCAT_NumeroRecibo", txt(e, "CATORIGEM_NRECCATORIG"), 50);
    }
    // This runs outside the block above, so Atend_OBS has text even without a record. A blank
    // observation becomes a single space; any other keeps its own spacing, and the same column
    // also feeds DadosB_ObsCAT.
    const QString obs = e.value(QStringLiteral("OBSERVACAO")).toString();
    poe("Atend_OBS", obs.trimmed().isEmpty() ? QStringLiteral(" ") : obs);
    return r;
}

Clinica clinica(Connection& c, int idEmpresa, const QString& razaoSocialEmpresa)
{
    Clinica r;
    // Set before the query, so the company name survives when no clinic row is found and the other
    // fields stay at their defaults.
    r.nomeEmpresa = razaoSocialEmpresa;
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONE FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    if (rs.empty())
        return r;
    // Only the first row is used, and its values are read by position, so the indexes below must
    // follow the column order of the SELECT.
    const QSqlRecord& l = rs.front();
    const QString bairro = l.value(1).toString().trimmed();
    const QString cep = l.value(2).toString();
    const QString estado = l.value(4).toString().trimmed();
    // The dash is added even when the address or the district is empty.
    r.endereco = l.value(0).toString().trimmed() + QLatin1Char('-') + bairro;
    r.bairro = bairro;
    // The split assumes eight digits with no hyphen: "13010000" with Campinas and SP gives
    // "13010-000-Campinas-SP". The city is stored as a number, so its name is looked up together
    // with the state.
    r.cepCidadeEstado = cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3) + QLatin1Char('-')
        + Geral::RetornaNomeCidade(c, l.value(3).toInt(), estado) + QLatin1Char('-') + estado;
    r.telefone = QStringLiteral("FONE: ") + l.value(5).toString().trimmed();
    return r;
}

QByteArray logotipo(Connection& c, int idEmpresa, int idUsuario)
{
    // The logo is one column of the parameter row for this company and user, so that row is read
    // from the database on each call.
    return ParametrosUsuario::le(c, idEmpresa, idUsuario).LOGOTIPO_EMPRESA();
}

} // namespace CATEmpregado
