--------------------------------------------------------------------------------
-- 11_ferry_pkg.sql : booking_api package (types, spec, body)
-- called from 10_ferry_install.sql; can be re-run on its own
--------------------------------------------------------------------------------
set define off

create or replace type sailing_load_t as object (
  sailing_id   number(10),
  route        varchar2(20),
  departs_at   date,
  pax_free     number,
  lane_m_free  number
);
/

create or replace type sailing_load_tab as table of sailing_load_t;
/

create or replace package booking_api
authid definer
as
  -- errors raised to the callers
  e_sailing_full      exception;
  e_sailing_closed    exception;
  e_bad_party         exception;
  pragma exception_init(e_sailing_full,   -20101);
  pragma exception_init(e_sailing_closed, -20102);
  pragma exception_init(e_bad_party,      -20103);

  c_max_party constant pls_integer := 9;

  subtype t_ref is bookings.booking_ref%type;

  type t_booking_rec is record (
    sailing_id    bookings.sailing_id%type,
    lead_name     bookings.lead_name%type,
    email         bookings.email%type,
    adults        pls_integer := 1,
    children      pls_integer := 0,
    vehicle_len_m number       := null
  );

  type t_booking_tab is table of t_booking_rec index by pls_integer;
  type t_ref_list is table of t_ref;

  function new_booking (p_booking in t_booking_rec) return t_ref;

  procedure cancel_booking (p_ref in t_ref, p_reason in varchar2 default null);

  procedure load_bookings (p_bookings in t_booking_tab, p_refs out nocopy t_ref_list);

  procedure close_departed (p_before in date default sysdate, p_closed out pls_integer);

  function sailing_load (p_route_id in number, p_from in date, p_days in pls_integer default 7)
    return sailing_load_tab pipelined;

  function fare_for (p_sailing_id in number, p_adults in pls_integer, p_children in pls_integer,
                     p_vehicle_len_m in number default null) return number deterministic;
end booking_api;
/

create or replace package body booking_api
as
  g_fare_per_adult   constant number := 42.50;
  g_fare_per_child   constant number := 21.25;
  g_fare_per_metre   constant number := 18;

  cursor c_sailing (cp_id number) is
    select s.sailing_id, s.status, s.pax_booked, s.lane_m_booked,
           v.pax_capacity, v.car_lanes_m
      from sailings s
      join vessels v on v.vessel_id = s.vessel_id
     where s.sailing_id = cp_id
       for update of s.pax_booked, s.lane_m_booked;

  ------------------------------------------------------------------------------
  procedure log_msg (p_booking_id in number, p_msg in varchar2)
  is
    pragma autonomous_transaction;
  begin
    insert into booking_log (booking_id, msg) values (p_booking_id, substr(p_msg, 1, 4000));
    commit;
  exception
    when others then
      rollback;   -- never let the log break a booking
  end log_msg;

  ------------------------------------------------------------------------------
  function random_ref return t_ref
  is
    l_ref t_ref;
    l_dummy pls_integer;
  begin
    <<try_again>>
    loop
      l_ref := dbms_random.string('X', 8);
      begin
        select 1 into l_dummy from bookings where booking_ref = l_ref;
      exception
        when no_data_found then
          exit try_again;
      end;
    end loop try_again;
    return l_ref;
  end random_ref;

  ------------------------------------------------------------------------------
  function fare_for (p_sailing_id in number, p_adults in pls_integer, p_children in pls_integer,
                     p_vehicle_len_m in number default null) return number deterministic
  is
    l_fare number;
  begin
    l_fare := p_adults * g_fare_per_adult + p_children * g_fare_per_child;
    if p_vehicle_len_m is not null then
      l_fare := l_fare + ceil(p_vehicle_len_m) * g_fare_per_metre;
    end if;
    return round(l_fare, 2);
  end fare_for;

  ------------------------------------------------------------------------------
  function new_booking (p_booking in t_booking_rec) return t_ref
  is
    r_s       c_sailing%rowtype;
    l_pax     pls_integer := nvl(p_booking.adults, 0) + nvl(p_booking.children, 0);
    l_ref     t_ref;
    l_id      bookings.booking_id%type;
  begin
    if l_pax not between 1 and c_max_party then
      raise_application_error(-20103, 'party of ' || l_pax || ' is not allowed');
    end if;

    open c_sailing(p_booking.sailing_id);
    fetch c_sailing into r_s;
    if c_sailing%notfound then
      close c_sailing;
      raise no_data_found;
    end if;

    if r_s.status <> 'OPEN' then
      close c_sailing;
      raise e_sailing_closed;
    elsif r_s.pax_booked + l_pax > r_s.pax_capacity
       or r_s.lane_m_booked + nvl(p_booking.vehicle_len_m, 0) > r_s.car_lanes_m then
      close c_sailing;
      raise_application_error(-20101, 'sailing ' || r_s.sailing_id || ' is full');
    end if;

    l_ref := random_ref;
    insert into bookings (booking_id, sailing_id, booking_ref, lead_name, email,
                          adults, children, vehicle_len_m, fare)
    values (booking_seq.nextval, p_booking.sailing_id, l_ref, p_booking.lead_name,
            lower(p_booking.email), p_booking.adults, p_booking.children,
            p_booking.vehicle_len_m,
            fare_for(p_booking.sailing_id, p_booking.adults, p_booking.children,
                     p_booking.vehicle_len_m))
    returning booking_id into l_id;

    update sailings
       set pax_booked = pax_booked + l_pax,
           lane_m_booked = lane_m_booked + nvl(p_booking.vehicle_len_m, 0)
     where current of c_sailing;
    close c_sailing;

    log_msg(l_id, 'booked ' || l_ref || ' for ' || p_booking.lead_name);
    return l_ref;
  exception
    when e_sailing_closed then
      log_msg(null, 'sailing ' || p_booking.sailing_id || ' not open');
      raise;
    when others then
      if c_sailing%isopen then
        close c_sailing;
      end if;
      log_msg(null, 'new_booking failed: ' || sqlerrm || chr(10) || dbms_utility.format_error_backtrace);
      raise;
  end new_booking;

  ------------------------------------------------------------------------------
  procedure cancel_booking (p_ref in t_ref, p_reason in varchar2 default null)
  is
    l_b bookings%rowtype;
  begin
    select * into l_b from bookings where booking_ref = upper(p_ref) for update;

    if l_b.cancelled_at is not null then
      return;   -- already cancelled, nothing to do
    end if;

    update bookings set cancelled_at = sysdate where booking_id = l_b.booking_id;
    update sailings
       set pax_booked = greatest(pax_booked - (l_b.adults + l_b.children), 0),
           lane_m_booked = greatest(lane_m_booked - nvl(l_b.vehicle_len_m, 0), 0)
     where sailing_id = l_b.sailing_id;

    log_msg(l_b.booking_id, 'cancelled' || case when p_reason is not null then ': ' || p_reason end);
  exception
    when no_data_found then
      raise_application_error(-20104, 'no booking ' || p_ref, true);
  end cancel_booking;

  ------------------------------------------------------------------------------
  -- bulk load from the agents' upload; one bad row does not stop the others
  procedure load_bookings (p_bookings in t_booking_tab, p_refs out nocopy t_ref_list)
  is
    type t_id_tab  is table of bookings.booking_id%type index by pls_integer;
    type t_ref_tab is table of t_ref index by pls_integer;
    l_ids   t_id_tab;
    l_refs  t_ref_tab;
    l_fares dbms_sql.number_table;
    bulk_errors exception;
    pragma exception_init(bulk_errors, -24381);
    i pls_integer;
  begin
    p_refs := t_ref_list();
    i := p_bookings.first;
    while i is not null loop
      l_ids(i)   := booking_seq.nextval;
      l_refs(i)  := random_ref;
      l_fares(i) := fare_for(p_bookings(i).sailing_id, p_bookings(i).adults,
                             p_bookings(i).children, p_bookings(i).vehicle_len_m);
      i := p_bookings.next(i);
    end loop;

    begin
      forall j in indices of p_bookings save exceptions
        insert into bookings (booking_id, sailing_id, booking_ref, lead_name, email,
                              adults, children, vehicle_len_m, fare)
        values (l_ids(j), p_bookings(j).sailing_id, l_refs(j), p_bookings(j).lead_name,
                p_bookings(j).email, p_bookings(j).adults, p_bookings(j).children,
                p_bookings(j).vehicle_len_m, l_fares(j));
    exception
      when bulk_errors then
        for k in 1 .. sql%bulk_exceptions.count loop
          log_msg(null, 'row ' || sql%bulk_exceptions(k).error_index || ': '
                        || sqlerrm(-sql%bulk_exceptions(k).error_code));
          l_refs.delete(sql%bulk_exceptions(k).error_index);
        end loop;
    end;

    i := l_refs.first;
    while i is not null loop
      p_refs.extend;
      p_refs(p_refs.last) := l_refs(i);
      i := l_refs.next(i);
    end loop;
  end load_bookings;

  ------------------------------------------------------------------------------
  procedure close_departed (p_before in date default sysdate, p_closed out pls_integer)
  is
    type t_sailing_ids is table of sailings.sailing_id%type;
    l_ids t_sailing_ids;
    cursor c_due is
      select sailing_id
        from sailings
       where status in ('OPEN', 'CLOSED')
         and departs_at < cast(p_before as timestamp with time zone);
  begin
    p_closed := 0;
    open c_due;
    loop
      fetch c_due bulk collect into l_ids limit 500;
      exit when l_ids.count = 0;

      forall k in 1 .. l_ids.count
        update sailings set status = 'SAILED' where sailing_id = l_ids(k);

      p_closed := p_closed + sql%rowcount;
      commit;
    end loop;
    close c_due;
  end close_departed;

  ------------------------------------------------------------------------------
  function sailing_load (p_route_id in number, p_from in date, p_days in pls_integer default 7)
    return sailing_load_tab pipelined
  is
  begin
    for r in (select s.sailing_id,
                     r.from_port || '-' || r.to_port as route,
                     cast(s.departs_at as date) as departs_at,
                     v.pax_capacity - s.pax_booked as pax_free,
                     v.car_lanes_m - s.lane_m_booked as lane_m_free
                from sailings s
                join routes r on r.route_id = s.route_id
                join vessels v on v.vessel_id = s.vessel_id
               where s.route_id = p_route_id
                 and s.departs_at >= cast(p_from as timestamp with time zone)
                 and s.departs_at < cast(p_from + p_days as timestamp with time zone)
               order by s.departs_at)
    loop
      pipe row (sailing_load_t(r.sailing_id, r.route, r.departs_at, r.pax_free, r.lane_m_free));
    end loop;
    return;
  exception
    when no_data_needed then
      null;   -- the caller stopped fetching
  end sailing_load;

end booking_api;
/

show errors package body booking_api

-- try it
select * from table(booking_api.sailing_load(100, trunc(sysdate))) where pax_free > 0;

declare
  l_b   booking_api.t_booking_rec;
  l_ref booking_api.t_ref;
begin
  l_b.sailing_id := 1;
  l_b.lead_name := 'Test O''Hara';
  l_b.adults := 2;
  l_ref := booking_api.new_booking(l_b);
  dbms_output.put_line('ref = ' || l_ref);
  rollback;
exception
  when booking_api.e_sailing_full or booking_api.e_sailing_closed then
    dbms_output.put_line('no room: ' || sqlerrm);
end;
/
set define on
